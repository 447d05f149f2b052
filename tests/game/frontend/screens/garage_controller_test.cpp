#include <gtest/gtest.h>

#include "game/bike/car_gara_manager.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tests/game/app/data/game_data_fixture.h"

namespace {

class GarageControllerTest : public GameDataTest {
protected:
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
    engine::Object::DestroyImmediate(&garage_->gameObject());
    runtime_.Step(1.0f / 60.0f);
    EXPECT_EQ(stand_->childCount(), 0);
    EXPECT_EQ(GarageController::Instance(), nullptr);
}

TEST_F(GarageControllerTest, APoseMissingFromTheListLeavesTheCameraWithALogLine) {
    engine::GameObject& pose = engine::GameObject::Create("Pose");
    pose.transform().SetPosition({1.0f, 2.0f, 3.0f});
    garage_->listCameraStats = {&pose.transform()};
    garage_->OnChangeCamera(CustomizeType::BodyColor);
    EXPECT_EQ(camera_->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    garage_->OnChangeCamera(CustomizeType::Helmet);
    EXPECT_EQ(camera_->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(log_.Contains("[GarageController] no camera pose 2"));
    garage_->OnChangeCamera(CustomizeType::Home);
    EXPECT_EQ(camera_->localPosition(), garage_->originPos);
}

}  // namespace
