#include "game/bike/engine/gear_engine.h"

#include <gtest/gtest.h>

#include "game/bike/engine/car_audio.h"
#include "game/bike/engine/prl_support.h"
#include "game/bike/engine/purrline.h"
#include "game/bike/tressik.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

GearSpeedDatas ThreeGears() {
    GearSpeedDatas table;
    table.maxGear = 3;
    table.idleRpm = 800.0f;
    table.gearDatas = {{1000.0f, 4000.0f, 6000.0f, 2000.0f, "Gear 1", 0.0f},
                       {2500.0f, 6000.0f, 3000.0f, 2000.0f, "Gear 2", 0.3f},
                       {3000.0f, 7000.0f, 3000.0f, 2000.0f, "Gear 3", 0.6f}};
    return table;
}

// A bike's gearbox and audio driver on virtual time; the bike itself never runs, the test
// sets what the gearbox reads.
class GearEngineTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    engine::Runtime runtime;
    GearSpeedDatas table = ThreeGears();
    engine::GameObject& root = engine::GameObject::Create("bike");
    Tressik& bike = root.AddComponent<Tressik>();
    GearEngine& gearbox = root.AddComponent<GearEngine>();
    CarAudio& audio = root.AddComponent<CarAudio>();

    void SetUp() override {
        bike.SetEnabled(false);
        gearbox.gearData = &table;
        gearbox.controller = &bike;
        gearbox.carAudio = &audio;
        audio.m_vehicle = &bike;
        audio.gearEngine = &gearbox;
        audio.InitForEngine(1.0f, true);
    }
    void Frame() { runtime.Step(kFrame); }
};

TEST_F(GearEngineTest, AnUpShiftCutsTheDriveForThreeTenthsWhileTheRevsFall) {
    EXPECT_EQ(-1, gearbox.simulatedGear);
    EXPECT_FLOAT_EQ(800.0f, gearbox.simulatedEngineRpm);
    EXPECT_FLOAT_EQ(7000.0f, gearbox.maxRPM);
    bike.isAccelerating = true;
    bike.speedRatio = 0.5f;
    float cutStart = -1.0f, cutEnd = -1.0f, lastRpm = 0.0f;
    float prevRatio = 0.0f;
    for (int i = 0; i < 120 && cutEnd < 0.0f; ++i) {
        Frame();
        if (!bike.CanAccelerate && cutStart < 0.0f) {
            cutStart = engine::Time::time();
            EXPECT_EQ(1, gearbox.simulatedGear);
            EXPECT_TRUE(gearbox.gearChanging);
            lastRpm = gearbox.simulatedEngineRpm;
        } else if (!bike.CanAccelerate) {
            // Falling, each frame by the same step, whatever the throttle says.
            EXPECT_LT(gearbox.simulatedEngineRpm, lastRpm);
            lastRpm = gearbox.simulatedEngineRpm;
        } else if (cutStart >= 0.0f) {
            cutEnd = engine::Time::time();
        }
        // The speed bar is the engine speed over its maximum, every frame.
        EXPECT_FLOAT_EQ(gearbox.simulatedEngineRpm / 7000.0f, audio.simulatedGearRatio);
        prevRatio = audio.simulatedGearRatio;
    }
    ASSERT_GE(cutStart, 0.0f);
    ASSERT_GE(cutEnd, 0.0f);
    EXPECT_NEAR(0.3f, cutEnd - cutStart, 2.5f * kFrame);
    EXPECT_FALSE(gearbox.gearChanging);
    // The shift lands on the new gear's lower threshold (plus this frame's climb at most).
    EXPECT_NEAR(2500.0f, gearbox.simulatedEngineRpm, 3000.0f * 0.5f * kFrame + 0.01f);
    EXPECT_GT(prevRatio, 0.0f);
}

TEST_F(GearEngineTest, StoppingTheRaceStopsTheEngineAndAShiftLeftHalfwayGivesTheDriveBack) {
    bike.isAccelerating = true;
    bike.speedRatio = 0.5f;
    for (int i = 0; i < 120 && bike.CanAccelerate; ++i) Frame();
    ASSERT_FALSE(bike.CanAccelerate);
    root.SetActive(false);  // the racer goes mid-shift
    EXPECT_TRUE(bike.CanAccelerate);
    EXPECT_FALSE(gearbox.gearChanging);
    root.SetActive(true);

    // After the start, a racer that is down or not racing is silent: gear -1, no revs.
    audio.OnStartRace();
    audio.isRace = true;
    bool down = true;
    audio.racerDown = [&] { return down; };
    Frame();
    EXPECT_EQ(-1, gearbox.simulatedGear);
    EXPECT_FLOAT_EQ(0.0f, gearbox.simulatedEngineRpm);
    down = false;
    bike.isAccelerating = false;
    Frame();
    EXPECT_FLOAT_EQ(800.0f, gearbox.simulatedEngineRpm);  // back to idle, not below
}

TEST_F(GearEngineTest, AnEmptyGearTableIsSilentWithOneLogLine) {
    table.gearDatas.clear();
    gearbox.Init();
    gearbox.Init();
    bike.isAccelerating = true;
    bike.speedRatio = 1.0f;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(0.0f, gearbox.simulatedEngineRpm);
    EXPECT_FLOAT_EQ(0.0f, audio.simulatedGearRatio);
    int lines = 0;
    for (const auto& line : log.Lines())
        lines += line.text.find("[GearEngine] the gear table has no gears") != std::string::npos;
    EXPECT_EQ(1, lines);
}

// The bridge tells the engine sound what the gearbox does: below first gear it is reversing at
// -2 x the speed; a shift is heard off load; nitro pulls the pitch 12 % of the way
// to 1.2 x its base each update.
TEST_F(GearEngineTest, TheBridgeFeedsTheEngineSoundAndNitroRaisesItsPitch) {
    auto& bridge = root.AddComponent<PRL_Support>();
    auto& set =
        engine::GameObject::Create("exterior", &root.transform()).AddComponent<Mardeny::Purrline>();
    bridge.vc = &bike;
    bridge.va = &gearbox;
    bridge.prl2[0] = &set;
    audio.pRL_Support = &bridge;
    audio.InitForEngine(1.0f, true);
    EXPECT_EQ(0, bridge.currentActivePrefab);
    EXPECT_FLOAT_EQ(7000.0f, set.maxRPMLimit);

    bike.velMag = 3.0f;
    bike.isAccelerating = true;
    Frame();
    EXPECT_TRUE(set.isReversing);
    EXPECT_FLOAT_EQ(-6.0f, set.carCurrentSpeed);
    EXPECT_TRUE(set.gasPedalPressing);

    bridge.OnUseNitro(true);
    Frame();
    EXPECT_NEAR(1.0f + 0.12f * 0.2f, set.pitchMultiplier, 1e-5f);
    bridge.OnUseNitro(false);
    Frame();
    EXPECT_LT(set.pitchMultiplier, 1.0f + 0.12f * 0.2f);

    // Into a shift: the drive is cut and the engine sounds off load until the next gear.
    bike.speedRatio = 0.5f;
    for (int i = 0; i < 120 && bike.CanAccelerate; ++i) Frame();
    ASSERT_FALSE(bike.CanAccelerate);
    Frame();
    EXPECT_TRUE(set.isShifting);
    EXPECT_FALSE(set.gasPedalPressing);
    EXPECT_FALSE(set.isReversing);
    EXPECT_FLOAT_EQ(3.0f, set.carCurrentSpeed);
    for (int i = 0; i < 120 && !bike.CanAccelerate; ++i) Frame();
    Frame();
    EXPECT_TRUE(set.gasPedalPressing);
}

}  // namespace
