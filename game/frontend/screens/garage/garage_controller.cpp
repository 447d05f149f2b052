/*
 * Keeps one bike model on the garage stand and switches the scene between the free home orbit and
 * the fixed customise poses. OnSelectCar records the bike and posts SwapModel, which replaces the
 * model and refills CarObject, Car and curRigidCar. ReloadItem and the material changes work
 * through those references and do nothing while there is no model. OnChangeCamera looks up a pose
 * with PoseFor and applies it to camera, turntable and rider together.
 */
#include "game/frontend/screens/garage/garage_controller.h"

#include <string>

#include "game/app/data/car_data.h"
#include "game/bike/bike_templates.h"
#include "game/bike/car_gara_manager.h"
#include "game/bike/effects/car_fake_animation.h"
#include "game/frontend/screens/garage/biker_garage_controller.h"
#include "game/frontend/screens/garage/garage_camera.h"
#include "game/frontend/screens/garage/garage_scene_parts.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace {

// The bike side on to the camera poses, its front to +x.
const engine::Quaternion kSideOn = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);

}  // namespace

void GarageController::Start() {
    // Taken before a customise pose has moved the camera; OnChangeCamera returns to it for the
    // home view.
    if (cameraTransform) originPos = cameraTransform->localPosition();
}

void GarageController::OnSelectCar(const CarData* bike) {
    if (!bike) return;
    // Stored at once, while the posted task reads it only when it runs. That is why the later of
    // two quick selections wins.
    currentCar = bike;
    OnSelectCarParticle();
    // Posted with this controller as owner: a swap whose garage is gone by then is skipped.
    engine::Runtime::Current().mainThread().Post(this, [self = engine::WeakRef(this)] {
        if (self) self->SwapModel();
    });
}

void GarageController::SwapModel() {
    if (!currentCar || !CarPos) return;
    // Destroyed immediately, so the old model is gone before the new one is made on the same
    // stand.
    if (CarObject) engine::Object::DestroyImmediate(CarObject.get());
    CarObject = nullptr;
    curRigidCar = nullptr;
    Car = nullptr;
    const engine::Template& registered = engine::Templates::Find(currentCar->prefabGarage);
    // A bike without a registered garage prefab gets a template built from its id instead.
    const engine::Template made =
        registered ? registered : BikeTemplates::Make(currentCar->id, BikeRole::Garage);
    // The model is raised along the stand's own up axis by the bike's rest height. As a child of
    // the stand it turns with the turntable.
    engine::GameObject& model =
        engine::Instantiate(made,
                            CarPos->position() + CarPos->rotation() * engine::Vector3::up() *
                                                     BikeTemplates::RestHeight(currentCar->id),
                            CarPos->rotation(), CarPos.get());
    CarObject = &model;
    // The engine show, with the body held still afterwards.
    if (auto* show = model.GetComponent<CarFakeAnimation>()) show->PlayStartEngine(true);
    curRigidCar = model.GetComponent<engine::Rigidbody>();
    Car = model.GetComponent<CarGaraManager>();
    if (Car) {
        // Must come before LoadCarDataItems, which dresses the model from these tables.
        if (tables) Car->tables = tables;
        Car->LoadCarDataItems(currentCar, false);
        // The bike's own rider is the garage rider, in what he wears.
        Car->helmet.SetVisible(true);
        Car->clothes.SetVisible(true);
    }
    // Comes last, when the model is complete and dressed.
    if (BikerGarageController* rider = BikerGarageController::instance) rider->Follow(model);
}

void GarageController::ReloadItem() {
    if (CarObject && Car) Car->LoadCarDataItems(currentCar, false);
}

void GarageController::OnWheelChange(const engine::MaterialPtr& material) {
    // A null material leaves the present look alone, as in the three methods below.
    if (Car && material) Car->OnWheelChange(material);
}

void GarageController::OnHelmetChange(const engine::MaterialPtr& material) {
    if (Car && material) Car->OnHelmetChange(material);
}

void GarageController::OnCorlorChanged(const engine::MaterialPtr& material) {
    if (Car && material) Car->OnCorlorChanged(material);
}

void GarageController::OnClothesChange(const engine::MaterialPtr& material) {
    if (Car && material) Car->OnClothesChanged(material);
}

void GarageController::OnSelectCarParticle() {
    if (selectCarParticle) selectCarParticle->Play();
}

void GarageController::OnUnlockCarParticle() {
    if (unlockCarParticle) unlockCarParticle->Play();
}

void GarageController::OnBuyItemParticle() {
    if (buyItemParticle) buyItemParticle->Play();
}

void GarageController::OnUpgradeSuccess() {
    if (upgradeCarParticle) upgradeCarParticle->Play();
}

void GarageController::UpgradeSuccess() {
    // VelocityChange ignores mass, so a heavy and a light bike get the same kick.
    if (curRigidCar) curRigidCar->AddForce({1.0f, 1.0f, 0.0f}, engine::ForceMode::VelocityChange);
}

GaragePose GarageController::PoseFor(CustomizeType type) {
    // The second value indexes listCameraStats, so its order has to match the order in which that
    // list is filled. Home leaves the switch and shares the final return with any value not
    // listed.
    switch (type) {
        case CustomizeType::BodyColor:
            return {false, 0, false};
        case CustomizeType::Wheel:
            return {false, 1, false};
        case CustomizeType::Helmet:
            return {false, 2, true};
        case CustomizeType::Clothes:
            return {false, 3, true};
        case CustomizeType::Home:
            break;
    }
    return {true, -1, false};
}

void GarageController::OnChangeCamera(CustomizeType type) {
    const GaragePose pose = PoseFor(type);
    // With canDrag false GarageCamera skips its whole update, so it cannot zoom or turn the camera
    // away from the pose set below.
    if (_garageCamera) _garageCamera->canDrag = pose.canDrag;
    if (cameraTransform) {
        if (pose.cameraPose < 0) {
            // Local values put the camera back on its line to the pivot, whatever angle the pivot
            // has reached.
            cameraTransform->SetLocalPosition(originPos);
            cameraTransform->SetLocalRotation(engine::Quaternion::identity());
        } else if (static_cast<size_t>(pose.cameraPose) < listCameraStats.size() &&
                   listCameraStats[static_cast<size_t>(pose.cameraPose)]) {
            // Poses are applied in world space, so the pivot's current orbit does not shift them.
            const engine::Transform& at = *listCameraStats[static_cast<size_t>(pose.cameraPose)];
            cameraTransform->SetPositionAndRotation(at.position(), at.rotation());
        } else {
            engine::Log::Warning("[GarageController] no camera pose " +
                                 std::to_string(pose.cameraPose) + ", the camera stays");
        }
    }
    if (turntable) {
        turntable->SetEnabled(pose.canDrag);
        // Set after the turntable is stopped. The poses are fixed in the world, so the bike has to
        // face the same way each time for them to frame the right part.
        if (!pose.canDrag) turntable->transform().SetRotation(kSideOn);
    }
    if (BikerGarageController* rider = BikerGarageController::instance)
        rider->SetBikerBool(pose.standing);
}
