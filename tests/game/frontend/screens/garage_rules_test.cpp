/*
 * Checks the garage's pure rules (upgrade, price and button texts, bar and radar values, poses)
 * and the orbit camera. The rules are static functions from plain data to a result, so most of
 * these tests are tables of inputs and expected outputs. The camera keeps state between calls, so
 * its tables are sequences: a row starts from where the row before left the camera, and reordering
 * rows changes the expected numbers. Time is passed to the camera as an argument, and no frame is
 * stepped.
 */
#include <gtest/gtest.h>

#include "game/app/data/car_data.h"
#include "game/frontend/screens/garage/garage_camera.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/garage_rules.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

// Sets just the three fields the rules under test need; the others keep the defaults of
// UpgradeItem.
UpgradeItem Stat(float base, int level, int maxLevel) {
    UpgradeItem item;
    item.valueBase = base;
    item.level = level;
    item.maxLevel = maxLevel;
    return item;
}

TEST(GarageRules, UpgradeGainTexts) {
    struct Case {
        float base;
        int level, maxLevel;
        const char* gain;
    };
    // The gain fits a fixed step of 2.5% of the base, shown as a share of the present value. At
    // level 0 it is 2.5 / 100 = 2.5%, at level 3 it is 2.5 / 107.5 = 2.3%, and at level 5 it is
    // 2.5 / 112.5 = 2.2%. The base cancels out, so 137 gives the same text as 100. At the maximum
    // level or beyond it the text is empty.
    const Case cases[] = {
        {100.0f, 0, 3, "2.5%"}, {100.0f, 1, 3, "2.4%"}, {100.0f, 2, 3, "2.4%"},
        {137.0f, 0, 3, "2.5%"}, {100.0f, 3, 6, "2.3%"}, {100.0f, 4, 6, "2.3%"},
        {100.0f, 5, 6, "2.2%"}, {100.0f, 3, 3, ""},     {100.0f, 9, 3, ""},
    };
    for (const Case& c : cases) {
        UpgradeItem item = Stat(c.base, c.level, c.maxLevel);
        EXPECT_EQ(GarageRules::UpgradeGain(item, 0.025f), c.gain) << c.base << " " << c.level;
    }
}

TEST(GarageRules, BarsAndRadar) {
    // A full bar stands for 300: 150 fills half, and 450 is held at 1 instead of running over.
    EXPECT_FLOAT_EQ(GarageRules::BarFill(150.0f), 0.5f);
    EXPECT_FLOAT_EQ(GarageRules::BarFill(450.0f), 1.0f);
    EXPECT_FLOAT_EQ(GarageRules::BarFill(0.0f), 0.0f);

    CarData bike;
    // The upgrade list has another order than the radar. Values are a percentage of 300, so 120,
    // 90, 60 and 150 become 40, 30, 20 and 50, and the last item, 150, lands on axis 0.
    bike.listUpgradeItem = {Stat(120, 0, 5), Stat(90, 0, 5), Stat(60, 0, 5), Stat(150, 0, 5)};
    const std::array<float, 4> values = GarageRules::RadarValues(bike, 0.025f);
    // Axis order handling, brake, speed, accel.
    EXPECT_FLOAT_EQ(values[0], 50.0f);
    EXPECT_FLOAT_EQ(values[1], 20.0f);
    EXPECT_FLOAT_EQ(values[2], 40.0f);
    EXPECT_FLOAT_EQ(values[3], 30.0f);
    struct Case {
        std::array<float, 4> values;
        int axis;
    };
    // The marker goes to the axis with the largest value. On a tie the lowest index wins: four
    // equal values give 0, and 70 on axes 1 and 2 gives 1.
    const Case cases[] = {
        {{40, 40, 40, 40}, 0}, {{10, 20, 90, 30}, 2}, {{0, 0, 0, 5}, 3}, {{10, 70, 70, 0}, 1}};
    for (const Case& c : cases) EXPECT_EQ(GarageRules::RadarMarkerAxis(c.values), c.axis);
}

TEST(GarageRules, ButtonAndCellTexts) {
    EXPECT_EQ(GarageRules::OwnedCounter(2, 10), "<color=#ffff00ff>2</color>/10");
    struct Case {
        UNLOCKTYPE kind;
        int32_t price, ads;
        bool priceGroup, coin, cash, adsIcon;
        const char* price_text;
        const char* label;
        const char* cell;
    };
    // The meaning of unlockPrice depends on the kind: an amount for Coin and Cash, the number of
    // adverts needed for Ads (2 seen of 3 gives "2/3"), and the day for DailyReward. The event
    // kind takes its button label from the argument, while its cell still prints the price, 0.
    const Case cases[] = {
        {UNLOCKTYPE::Coin, 15000, 0, true, true, false, false, "15000", "", "15000"},
        {UNLOCKTYPE::Cash, 150, 0, true, false, true, false, "150", "", "150"},
        {UNLOCKTYPE::Ads, 3, 2, true, false, false, true, "2/3", "", "2/3"},
        {UNLOCKTYPE::DailyReward, 7, 0, false, false, false, false, "", "Unlock Day 7", "Day 7"},
        {UNLOCKTYPE::EventE, 0, 0, false, false, false, false, "", "Events", "0"},
    };
    for (const Case& c : cases) {
        DataCarBase bike;
        bike.unLockType = c.kind;
        bike.unlockPrice = c.price;
        bike.adsCount = c.ads;
        const GarageRules::BuyButtonLook look = GarageRules::BikeBuyButton(bike, "Events");
        // Adds the unlock kind to failure messages, as the checks below carry no text of their
        // own.
        SCOPED_TRACE(EnumName(c.kind));
        EXPECT_EQ(look.priceGroup, c.priceGroup);
        EXPECT_EQ(look.coin, c.coin);
        EXPECT_EQ(look.cash, c.cash);
        EXPECT_EQ(look.ads, c.adsIcon);
        EXPECT_EQ(look.price, c.price_text);
        EXPECT_EQ(look.label, c.label);
        EXPECT_EQ(GarageRules::ItemPrice(bike), c.cell);
    }
}

TEST(GaragePoses, EachScreenHasItsViewAndRiderPose) {
    struct Case {
        CustomizeType type;
        bool canDrag;
        int pose;
        bool standing;
    };
    // The pose number is an index into the controller's camera list, and -1 means no entry. The
    // value 9, cast in, gets the same pose as Home, so an unknown type leaves dragging on.
    const Case cases[] = {
        {CustomizeType::BodyColor, false, 0, false},
        {CustomizeType::Wheel, false, 1, false},
        {CustomizeType::Helmet, false, 2, true},
        {CustomizeType::Clothes, false, 3, true},
        {CustomizeType::Home, true, -1, false},
        {static_cast<CustomizeType>(9), true, -1, false},
    };
    for (const Case& c : cases) {
        const GaragePose pose = GarageController::PoseFor(c.type);
        EXPECT_EQ(pose.canDrag, c.canDrag) << static_cast<int>(c.type);
        EXPECT_EQ(pose.cameraPose, c.pose) << static_cast<int>(c.type);
        EXPECT_EQ(pose.standing, c.standing) << static_cast<int>(c.type);
    }
}

class GarageCameraTest : public testing::Test {
protected:
    // Builds a rig with a pivot below it and an eye below the pivot, 10 units back. Start is
    // called by hand, and only after both transforms are assigned.
    GarageCameraTest() {
        engine::GameObject& rig = engine::GameObject::Create("Rig");
        engine::GameObject& pivot = engine::GameObject::Create("Pivot", &rig.transform());
        engine::GameObject& eye = engine::GameObject::Create("Eye", &pivot.transform());
        eye.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera_ = &rig.AddComponent<GarageCamera>();
        camera_->rotateObject = &pivot.transform();
        camera_->cameraObject = &eye.transform();
        camera_->Start();
    }
    engine::Runtime runtime_;
    GarageCamera* camera_ = nullptr;
};

TEST_F(GarageCameraTest, OrbitKeepsPitchInItsLimitsAndYawWithinATurn) {
    EXPECT_FLOAT_EQ(camera_->originDistance, 10.0f);
    EXPECT_FLOAT_EQ(camera_->originX, 10.0f);
    struct Case {
        engine::Vector2 drag;
        float pitch, yaw;
    };
    // One second per step; pitch goes against the drag's y.
    const Case cases[] = {
        {{0, -30}, 30, 0}, {{0, -100}, 80, 0},   {{0, 500}, 0, 0},           {{200, 0}, 0, 200},
        {{200, 0}, 0, 40}, {{-500, 0}, 0, -100}, {{-300, 0}, 0, -400 + 360},
    };
    for (const Case& c : cases) {
        camera_->Drag(c.drag, 1.0f);
        EXPECT_FLOAT_EQ(camera_->orbitX, c.pitch);
        EXPECT_FLOAT_EQ(camera_->orbitY, c.yaw);
        EXPECT_TRUE(camera_->checkRotation);
    }
}

TEST_F(GarageCameraTest, ZoomStopsAtItsLimitsAndSpreadingComesCloser) {
    struct Case {
        float pinch, distance;
    };
    // The distance starts at 10 and carries over: 10 + 5 = 15, 115 is held at 30, 30 - 3 = 27, -23
    // is held at 5, and 5 + 2 = 7. The eye sits on the negative z axis, hence the minus sign in
    // the check.
    const Case cases[] = {{5, 15}, {100, 30}, {-3, 27}, {-50, 5}, {2, 7}};
    for (const Case& c : cases) {
        camera_->Pinch(c.pinch, 1.0f);
        EXPECT_FLOAT_EQ(camera_->originDistance, c.distance);
        // A whole second at zoom speed 6 reaches the target.
        EXPECT_FLOAT_EQ(camera_->cameraObject->localPosition().z, -c.distance);
    }
}

TEST_F(GarageCameraTest, DriftStartsTwoSecondsAfterTheLastFinger) {
    camera_->Drag({10, 0}, 0.1f);
    camera_->Follow(true, 0.5f);
    // The idle time without a finger has to reach 2 seconds: 1.9 is not enough, and the next 0.1
    // completes it. At that point checkRotation goes off and time starts again from 0.
    camera_->Follow(false, 1.9f);
    EXPECT_TRUE(camera_->checkRotation);
    camera_->Follow(false, 0.1f);
    EXPECT_FALSE(camera_->checkRotation);
    EXPECT_FLOAT_EQ(camera_->time, 0.0f);
    const float yaw = camera_->orbitY;
    camera_->Drift(1.0f);
    EXPECT_FLOAT_EQ(camera_->orbitY, yaw + 0.2f);
    EXPECT_FLOAT_EQ(camera_->time, 1.0f / 500.0f);
    // Drifting past a full turn sets the yaw to exactly 0 and drops the excess, unlike a drag,
    // which keeps the remainder.
    camera_->orbitY = 359.9f;
    camera_->Drift(1.0f);
    EXPECT_FLOAT_EQ(camera_->orbitY, 0.0f);
}

}  // namespace
