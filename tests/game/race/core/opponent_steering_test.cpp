/*
 * Checks the accelerator, brake and steering that one static call decides from the direction of
 * the aim and the speed, with one table row per situation.
 */
#include <gtest/gtest.h>

#include "game/race/core/opponent_steering.h"

using Ferrowin::OpponentSteering;

TEST(OpponentSteering, BrakesWhenTooFastForTheAngleAndWhenTheAimIsBehind) {
    struct Case {
        const char* name;
        float rightDot, forwardDot, velMag;
        float accel, brake, steer;
    };
    constexpr float kGain = 2.0f, kMinAccel = 0.5f;
    // Without braking, the steer is rightDot times the gain (0.2 x 2 = 0.4) and the accelerator is
    // forwardDot, but at least kMinAccel. Braking steers fully towards the aim's side: -0.1 gives
    // -1, not -0.2, and 0.0 gives 1.
    const Case cases[] = {
        {"straight at the aim", 0.0f, 1.0f, 30, 1, 0, 0},
        {"nearly ahead, fast", 0.2f, 0.95f, 40, 0.95f, 0, 0.4f},
        {"60 degrees at 13: too fast", 0.866f, 0.5f, 13, 0, 1, 1},
        {"60 degrees to the left at 13", -0.866f, 0.5f, 13, 0, 1, -1},
        {"60 degrees at 12: slow enough", 0.3f, 0.5f, 12, 0.5f, 0, 0.6f},
        {"at the straight-ahead edge, fast", -0.1f, 0.9f, 30, 0, 1, -1},
        {"square to the side while moving", 0.9f, 0.0f, 1, 0, 1, 1},
        {"square to the side at rest", -0.4f, 0.0f, 0, 0.5f, 0, -0.8f},
        {"behind, at rest", -0.3f, -0.9f, 0, 0, 1, -1},
        {"behind, exactly to the side of the axis", 0.0f, -1.0f, 5, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const auto d =
            OpponentSteering::Decide(c.rightDot, c.forwardDot, c.velMag, kGain, kMinAccel);
        EXPECT_FLOAT_EQ(d.targetAccel, c.accel) << c.name;
        EXPECT_FLOAT_EQ(d.targetBrake, c.brake) << c.name;
        EXPECT_FLOAT_EQ(d.targetSteer, c.steer) << c.name;
    }
}
