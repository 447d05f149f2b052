#include "game/bike/engine/gearbox_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kDt = 0.02f;

// Three gears, round numbers: idle 600, top 6000.
GearSpeedDatas ThreeGears() {
    GearSpeedDatas table;
    table.maxGear = 3;
    table.idleRpm = 600.0f;
    table.gearDatas = {{1000.0f, 3000.0f, 2000.0f, 1000.0f, "Gear 1", 0.1f},
                       {2000.0f, 4500.0f, 2000.0f, 1000.0f, "Gear 2", 0.4f},
                       {3000.0f, 6000.0f, 2000.0f, 1000.0f, "Gear 3", 0.7f}};
    return table;
}

GearboxInput Throttle(float speedRatio, bool on = true) {
    return {on, speedRatio, kDt};
}

TEST(GearboxRulesTest, FromRestTheFirstGearWaitsForSpeedAndRevs) {
    const GearSpeedDatas table = ThreeGears();
    GearboxState s{-1, 600.0f};
    // Revs climb with the speed ratio, but below first gear's speed nothing engages.
    for (int i = 0; i < 300; ++i) GearboxRules::Step(s, table, Throttle(0.05f));
    EXPECT_EQ(-1, s.gear);
    EXPECT_NEAR(600.0f + 300 * 2000.0f * kDt * 0.05f, s.rpm, 0.5f);
    // Fast enough and over the lower threshold: first gear, with no shift pause.
    EXPECT_FALSE(GearboxRules::Step(s, table, Throttle(0.1f)));
    EXPECT_EQ(0, s.gear);
    EXPECT_FALSE(s.changing);
    EXPECT_FLOAT_EQ(1000.0f, s.targetRpm);
}

TEST(GearboxRulesTest, AnUpShiftFallsLinearlyToTheNewGearsLowerThreshold) {
    const GearSpeedDatas table = ThreeGears();
    GearboxState s{0, 2990.0f};
    // Revs alone do not shift: the speed must be there too.
    EXPECT_FALSE(GearboxRules::Step(s, table, Throttle(0.05f)));
    EXPECT_EQ(0, s.gear);
    ASSERT_TRUE(GearboxRules::Step(s, table, Throttle(0.5f)));
    EXPECT_EQ(1, s.gear);
    EXPECT_TRUE(s.changing);
    EXPECT_FLOAT_EQ(2000.0f, s.targetRpm);
    const float start = s.rpm;
    EXPECT_FLOAT_EQ((2000.0f - start) / 0.3f, s.delta);
    // While shifting the throttle does nothing: only the fall.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(GearboxRules::Step(s, table, Throttle(1.0f)));
    EXPECT_NEAR(start + 5 * kDt * s.delta, s.rpm, 0.01f);
    GearboxRules::FinishShift(s);
    EXPECT_FALSE(s.changing);
    EXPECT_FLOAT_EQ(2000.0f, s.rpm);
}

TEST(GearboxRulesTest, OffThrottleWalksDownAGearAtATimeToIdle) {
    const GearSpeedDatas table = ThreeGears();
    GearboxState s{2, 5000.0f};
    std::vector<int> gears{2};
    for (int i = 0; i < 1000; ++i) {
        GearboxRules::Step(s, table, Throttle(0.3f, false));
        if (s.gear != gears.back()) gears.push_back(s.gear);
    }
    EXPECT_EQ((std::vector<int>{2, 1, 0, -1}), gears);
    EXPECT_FLOAT_EQ(600.0f, s.rpm);  // and never below idle
}

TEST(GearboxRulesTest, TheTopGearHoldsNinetyPercentAndTheLimiterPullsBack) {
    const GearSpeedDatas table = ThreeGears();
    struct Case {
        float rpm, speedRatio, expected;
    };
    for (const Case c : {Case{3500.0f, 0.5f, 0.9f * 6000.0f},            // below 0.9 of top speed
                         Case{5000.0f, 0.95f, 5000.0f + 2000.0f * kDt},  // free to climb
                         Case{6000.0f, 0.95f, 6000.0f - 4.0f * 1000.0f * kDt},  // limiter
                         Case{6100.0f, 0.5f, 6100.0f - 4.0f * 1000.0f * kDt}}) {
        GearboxState s{2, c.rpm};
        EXPECT_FALSE(GearboxRules::Step(s, table, Throttle(c.speedRatio)));
        EXPECT_EQ(2, s.gear);
        EXPECT_NEAR(c.expected, s.rpm, 0.01f) << c.rpm << " at " << c.speedRatio;
    }
}

// A table shorter than maxGear runs on the rows it has; no rows leaves the engine alone.
TEST(GearboxRulesTest, AShortTableUsesItsRowsAndAnEmptyOneDoesNothing) {
    GearSpeedDatas table = ThreeGears();
    table.maxGear = 8;
    EXPECT_EQ(3, table.GearCount());
    EXPECT_FLOAT_EQ(6000.0f, GearboxRules::MaxRpm(table));
    GearboxState s{7, 6500.0f};  // a gear past the rows is the top one
    GearboxRules::Step(s, table, Throttle(1.0f));
    EXPECT_EQ(2, s.gear);
    EXPECT_NEAR(6500.0f - 4.0f * 1000.0f * kDt, s.rpm, 0.01f);

    table.gearDatas.clear();
    EXPECT_EQ(0, table.GearCount());
    EXPECT_FLOAT_EQ(0.0f, GearboxRules::MaxRpm(table));
    GearboxState idle{-1, 0.0f};
    EXPECT_FALSE(GearboxRules::Step(idle, table, Throttle(1.0f)));
    EXPECT_EQ(-1, idle.gear);
    EXPECT_FLOAT_EQ(0.0f, idle.rpm);
}

TEST(GearboxRulesTest, ForcedDataSpacesTheGearsEvenly) {
    GearSpeedDatas table;
    table.ForceData();
    ASSERT_EQ(8u, table.gearDatas.size());
    const GearData& third = table.gearDatas[2];
    EXPECT_EQ("Gear 3", third.name);
    EXPECT_FLOAT_EQ(2000.0f, third.minThreshold);
    EXPECT_FLOAT_EQ(3500.0f, third.maxThreshold);
    EXPECT_FLOAT_EQ(600.0f, third.accelSpeed);
    EXPECT_FLOAT_EQ(800.0f, third.deccelSpeed);
    EXPECT_FLOAT_EQ(3.0f / 8.0f, third.maxSpeed);
    table.gearDatas.resize(1);
    table.ForceData();  // a table with rows keeps them
    EXPECT_EQ(1u, table.gearDatas.size());
}

}  // namespace
