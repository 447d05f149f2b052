#include "game/frontend/screens/garage/biker_garage_controller.h"

#include "game/bike/bike_model_parts.h"
#include "game/bike/bike_tuning_loader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace {

engine::Transform* FindRider(engine::Transform& parent) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!child) continue;
        if (child->gameObject().name() == "Rider") return child;
        if (engine::Transform* found = FindRider(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void BikerGarageController::Awake() {
    instance = this;
    CarGaraManager::garageRider = this;
    isChangeState = false;
}

void BikerGarageController::Start() {
    isStanding = false;
    isChangeState = false;
}

void BikerGarageController::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (CarGaraManager::garageRider == this) CarGaraManager::garageRider = nullptr;
}

void BikerGarageController::Follow(engine::GameObject& model, int bikeId) {
    if (bikerModel) engine::Object::DestroyImmediate(bikerModel.get());
    helmet = {};
    Suit = {};
    SittingPosition = FindRider(model.transform());
    if (!SittingPosition) return;
    // The rider's limbs are laid out in the space of the bike's leaning frame, whose parent
    // the model's own rider is: the same sizes make the same seat and grips.
    const BikeTuning tuning = BikeTuningLoader::Load(bikeId).tuning;
    const float r = tuning.geometry.RearWheelRadius;
    const float barY = 2.0f * r + 0.36f;
    const float barZ = tuning.layout.wheelbase * 0.5f - 0.24f;
    engine::GameObject& root = engine::GameObject::Create("GarageRider", &transform());
    BikeModelParts::RiderParts parts =
        BikeModelParts::Rider(root.transform(), r, {-0.34f, barY, barZ}, {0.34f, barY, barZ});
    // Rider() makes its own "Rider" object under the root.
    Suit = std::move(parts.suit);
    helmet = std::move(parts.helmet);
    bikerModel = &root;
    isChangeState = false;
    Place();
}

void BikerGarageController::SetBikerBool(bool standing) {
    isStanding = standing;
    isChangeState = false;
}

void BikerGarageController::OnClothesChanged(const engine::MaterialPtr& material) {
    if (material && !Suit.empty()) Suit.SetSharedMaterial(material);
}

void BikerGarageController::OnHelmetChange(const engine::MaterialPtr& material) {
    if (material && !helmet.empty()) helmet.SetSharedMaterial(material);
}

void BikerGarageController::Place() {
    if (!bikerModel || !SittingPosition) return;
    // The model's rider sits in the frame's space; the garage rider's root stands in for the
    // frame, so it takes the frame's pose (the rider's parent).
    const engine::Transform* frame = SittingPosition->parent();
    if (!frame) return;
    const engine::Vector3 lift =
        isStanding ? frame->rotation() * standingOffset : engine::Vector3::zero();
    bikerModel->transform().SetPositionAndRotation(frame->position() + lift, frame->rotation());
}

void BikerGarageController::FixedUpdate() {
    Place();
    isChangeState = true;
}

void BikerGarageController::LateUpdate() {
    Place();
}
