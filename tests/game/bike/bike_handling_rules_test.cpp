/*
 * Table tests for the pure rules that turn steering input into handlebar angle, yaw and lean. The
 * lock depends on speed, the steer angle is derived from that lock, and the ground yaw takes the
 * steer angle together with speed and wheelbase. Separate rules smooth the input, turn the bike in
 * the air and build up the lean.
 */
#include <gtest/gtest.h>

#include "game/bike/bike_handling_rules.h"

namespace {

TEST(BikeHandlingRules, SteeringLockAndHandlebarNarrowWithSpeed) {
    struct Case {
        float vz, maxSpeed, lock, steer;
    };
    // The lock falls from 30 to 22.5 at a quarter of top speed and to 15 at half, then stays
    // there. The curve narrows it further, at top speed from 15 to 6.768. The sign of the speed
    // does not matter.
    const Case cases[] = {
        {0, 80, 30, 30},
        {20, 80, 22.5f, 22.5f * 0.94319f},  // SteeringCurve(0.175) = 0.94319
        {-20, 80, 22.5f, 22.5f * 0.94319f},
        {40, 80, 15, 15 * 0.80278f},
        {80, 80, 15, 6.768f},
        {10, 0, 30, 30},  // no top speed reads as standstill
    };
    const BikeCurves curves;
    for (const auto& c : cases) {
        const float lock = BikeHandlingRules::SteeringLock(c.vz, c.maxSpeed, curves);
        EXPECT_NEAR(lock, c.lock, 1e-4f) << c.vz;
        EXPECT_NEAR(BikeHandlingRules::SteerAngle(lock, c.vz, c.maxSpeed, curves), c.steer, 2e-3f)
            << c.vz;
    }
    EXPECT_FLOAT_EQ(BikeHandlingRules::ShownSteerAngle(6.768f, 15.0f, false), 6.768f);
    // With the last argument set, the handlebar shows the full lock to the opposite side instead
    // of the steer angle.
    EXPECT_FLOAT_EQ(BikeHandlingRules::ShownSteerAngle(6.768f, 15.0f, true), -15.0f);
}

TEST(BikeHandlingRules, YawRateOnTheGround) {
    struct Case {
        const char* name;
        float input, steerAngle, vz, wheelbase;
        bool handBrake;
        float expectedDegrees;
    };
    // Full input at top speed: tan(6.768 deg) x 80 / 1.4 = 6.7818 rad/s, over one 0.02 s frame.
    const Case cases[] = {
        {"full input at top speed", 1, 6.768f, 80, 1.4f, false, 7.7710f},
        {"steering left", -1, 6.768f, 80, 1.4f, false, -7.7710f},
        {"handbrake drifts twice as tight", 1, 6.768f, 80, 1.4f, true, 15.542f},
        {"reversing turns the other way", 1, 6.768f, -5, 1.4f, false, -0.48569f},
        {"standstill does not turn", 1, 30, 0, 1.4f, false, 0},
        {"below the dead zone", 0.08f, 6.768f, 80, 1.4f, false, 0},
        {"no wheelbase, no turn", 1, 6.768f, 80, 0, false, 0},
    };
    for (const auto& c : cases) {
        // 6.7818 rad/s * 0.02 s = 0.13564 rad, or 7.771 degrees. The 2.0 passed here is the
        // handbrake factor, which doubles that to 15.542.
        EXPECT_NEAR(BikeHandlingRules::GroundYawDegrees(c.input, c.steerAngle, c.vz, c.wheelbase,
                                                        c.handBrake, 2.0f, 0.02f),
                    c.expectedDegrees, 2e-3f)
            << c.name;
    }
}

TEST(BikeHandlingRules, SteeringInputAndAirTurn) {
    BikeSettings settings;
    EXPECT_FLOAT_EQ(BikeHandlingRules::SmoothSteerInput(0.0f, 1.0f, settings, 0.02f), 1.0f);
    settings.useLerpTurning = true;
    // Smoothing moves the input by a fixed 0.1 per step, not by a share of the distance, so 0.95
    // would reach 1.05 and stops at the target of 1.
    EXPECT_FLOAT_EQ(BikeHandlingRules::SmoothSteerInput(0.0f, 1.0f, settings, 0.02f), 0.1f);
    EXPECT_FLOAT_EQ(BikeHandlingRules::SmoothSteerInput(0.95f, 1.0f, settings, 0.02f), 1.0f);

    EXPECT_FLOAT_EQ(BikeHandlingRules::AirYawDegrees(0.5f, settings, 0.02f), 0.0f);
    settings.canSteerInAir = true;
    // Half input for 0.02 s gives 0.5 degrees, a rate of 50 degrees per second at full input.
    EXPECT_FLOAT_EQ(BikeHandlingRules::AirYawDegrees(0.5f, settings, 0.02f), 0.5f);
}

TEST(BikeHandlingRules, LeanFollowsSteeringAndGrowsWithSpeed) {
    struct RunCase {
        float input;
        bool grounded, canLeanInAir, runs;
    };
    // With no input the lean runs even in the air, so it can return to upright. With input it
    // needs the ground or the setting that allows leaning in the air.
    const RunCase runs[] = {{0, false, false, true},
                            {1, true, false, true},
                            {1, false, false, false},
                            {-1, false, true, true}};
    for (const auto& c : runs)
        EXPECT_EQ(BikeHandlingRules::LeanRuns(c.input, c.grounded, c.canLeanInAir), c.runs)
            << c.input << c.grounded << c.canLeanInAir;

    // The smoother moves 7 per second, 0.14 in this step. On release the remaining 0.1 is less
    // than one step, so it lands on 0 without crossing over.
    EXPECT_FLOAT_EQ(BikeHandlingRules::NextLeanSmoother(0.0f, 1.0f, 0.02f), 0.14f);
    EXPECT_FLOAT_EQ(BikeHandlingRules::NextLeanSmoother(0.1f, 0.0f, 0.02f), 0.0f);

    struct LeanCase {
        float smoother, speed, expected;
    };
    // Steering right leans to negative angles; the default curve is 0 at standstill.
    const LeanCase leans[] = {
        {1, 40, -20}, {-0.5f, 80, 20}, {0.5f, 120, -20}, {1, 0, 0}, {0, 40, 0}};
    const BikeSettings settings;
    const BikeCurves curves;
    for (const auto& c : leans)
        EXPECT_NEAR(BikeHandlingRules::LeanAngle(c.smoother, c.speed, settings, curves), c.expected,
                    1e-4f)
            << c.smoother << " at " << c.speed;
}

}  // namespace
