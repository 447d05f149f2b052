/*
 * Checks the garage's bike swap, camera poses and stand effects against the shared game tables.
 * One fixture wires a bare controller by hand, with only a stand, a camera and the tables; the
 * other builds the real garage scene and finds the controller through its instance. Selecting a
 * bike only queues the swap, so the tests select first, step the runtime once and then look at the
 * stand. Camera changes are checked straight after the call, with no step between.
 */
#include <gtest/gtest.h>

#include "game/app/shared/game_layers.h"
#include "game/bike/car_gara_manager.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/garage_scene_builder.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tests/game/app/data/game_data_fixture.h"

namespace {

class GarageControllerTest : public GameDataTest {
protected:
    // Members are constructed before this body runs, so runtime_ already exists when the scene
    // objects are created. The closing step gives the garage one frame with its fields set before
    // a test begins.
    GarageControllerTest() {
        data_->LoadData();
        engine::GameObject& keeper = engine::GameObject::Create("Garage");
        stand_ = &engine::GameObject::Create("CarPos").transform();
        camera_ = &engine::GameObject::Create("Camera").transform();
        garage_ = &keeper.AddComponent<GarageController>();
        garage_->CarPos = stand_;
        garage_->cameraTransform = camera_;
        garage_->tables = data_.get();
        runtime_.Step(1.0f / 60.0f);
    }
    engine::Runtime runtime_;
    engine::Transform* stand_ = nullptr;
    engine::Transform* camera_ = nullptr;
    GarageController* garage_ = nullptr;
};

TEST_F(GarageControllerTest, TheSwapRunsFromTheQueueAndTheLaterBikeOfAFrameStays) {
    garage_->OnSelectCar(&data_->carDatas.listCar[0]);
    // Both selections fall in the same frame. After one step the stand has a single child and
    // currentCar is entry 2, so the bike of entry 0 is not left standing beside it.
    garage_->OnSelectCar(&data_->carDatas.listCar[2]);
    EXPECT_FALSE(garage_->CarObject) << "the swap waits for the queue";
    runtime_.Step(1.0f / 60.0f);
    ASSERT_TRUE(garage_->CarObject);
    EXPECT_EQ(stand_->childCount(), 1);
    EXPECT_EQ(garage_->currentCar, &data_->carDatas.listCar[2]);
    EXPECT_TRUE(garage_->Car);
}

TEST_F(GarageControllerTest, ASwapQueuedForAGarageThatIsGoneIsSkipped) {
    garage_->OnSelectCar(&data_->carDatas.listCar[1]);
    // The garage goes away between the queuing and the step that would run the swap. The stand is
    // a separate object and survives, which lets its child count show that no bike was placed.
    engine::Object::DestroyImmediate(&garage_->gameObject());
    runtime_.Step(1.0f / 60.0f);
    EXPECT_EQ(stand_->childCount(), 0);
    EXPECT_EQ(GarageController::Instance(), nullptr);
}

TEST_F(GarageControllerTest, APoseMissingFromTheListLeavesTheCameraWithALogLine) {
    engine::GameObject& pose = engine::GameObject::Create("Pose");
    pose.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // The list has one pose, so index 0 (BodyColor) is valid while Helmet's index 2 lies past its
    // end.
    garage_->listCameraStats = {&pose.transform()};
    garage_->OnChangeCamera(CustomizeType::BodyColor);
    EXPECT_EQ(camera_->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    garage_->OnChangeCamera(CustomizeType::Helmet);
    EXPECT_EQ(camera_->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(log_.Contains("[GarageController] no camera pose 2"));
    // Home takes no pose from the list: it returns the camera to originPos, which is compared in
    // local space, unlike the poses above.
    garage_->OnChangeCamera(CustomizeType::Home);
    EXPECT_EQ(camera_->localPosition(), garage_->originPos);
}

// The built garage scene wires its four stand effects and its camera's cull distances; each
// garage operation plays its own effect only.
class GarageSceneTest : public GameDataTest {
protected:
    GarageSceneTest() {
        data_->LoadData();
        engine::BuildScope scope;
        BuildGarageScene();
        render_.SetBackend(&drawn_);  // effects make particles only where they are drawn
    }
    // Draws nowhere, yet makes the scene count as drawn.
    struct Screenless final : engine::RenderBackend {
        void Draw(const engine::DrawList&) override {}
    };
    engine::Runtime runtime_;
    Screenless drawn_;
    // Takes runtime_, so it must be declared after it. Standing after drawn_ too, it is destroyed
    // before the backend it points to.
    engine::RenderSystem render_{runtime_};
};

TEST_F(GarageSceneTest, EachStandEffectPlaysForItsOwnOperation) {
    runtime_.Step(1.0f / 60.0f);
    GarageController* garage = GarageController::Instance();
    ASSERT_NE(garage, nullptr);
    garage->tables = data_.get();
    using Play = void (GarageController::*)();
    // Pairs an operation with the field of its effect. Member pointers can be compared, so the
    // inner loop tells an operation's own effect from the other three.
    const std::pair<Play, engine::WeakRef<engine::ParticleSystem> GarageController::*> cases[] = {
        {&GarageController::OnSelectCarParticle, &GarageController::selectCarParticle},
        {&GarageController::OnUnlockCarParticle, &GarageController::unlockCarParticle},
        {&GarageController::OnUpgradeSuccess, &GarageController::upgradeCarParticle},
        {&GarageController::OnBuyItemParticle, &GarageController::buyItemParticle},
    };
    for (const auto& [play, field] : cases) {
        // Stops all four effects before the operation, so particles from the round before are not
        // counted.
        for (const auto& [other, otherField] : cases) {
            ASSERT_TRUE(garage->*otherField);
            (garage->*otherField)->Stop(false, true);
        }
        (garage->*play)();
        runtime_.Step(1.0f / 60.0f);
        // Tests both directions: the operation's own effect must have particles and the other
        // three must have none, which makes 16 checks over the four rounds.
        for (const auto& [other, otherField] : cases)
            EXPECT_EQ(otherField == field, (garage->*otherField)->particleCount() > 0)
                << (garage->*field)->gameObject().name() << " vs "
                << (garage->*otherField)->gameObject().name();
    }
    // Showing a bike plays the select effect as well.
    garage->selectCarParticle->Stop(false, true);
    garage->OnSelectCar(&data_->carDatas.listCar[0]);
    runtime_.Step(1.0f / 60.0f);
    EXPECT_GT(garage->selectCarParticle->particleCount(), 0);

    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Layer 0 is the counter-check: the distance of 40 belongs to the bike layer and has not been
    // spread to that one.
    EXPECT_FLOAT_EQ(camera->layerCullDistances[GameLayers::Bike], 40.0f);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[0], 0.0f);
}

}  // namespace
