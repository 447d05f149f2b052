/*
 * Checks the steering decisions from plain numbers, without a scene or physics.
 */
#include <gtest/gtest.h>

#include "game/race/drivers/route_steering.h"

using Ferrowin::RouteSteering;

// The player's autopilot: too fast for the angle it steers full lock and keeps the throttle.
TEST(RouteSteering, ThePlayersAutopilotDecidesByWhereTheAimIsAndHowFastTheBikeGoes) {
    struct Case {
        const char* name;
        float rightDot, forwardDot, velMag, gain;
        float steer;
        bool brake;
    };
    // A negative forwardDot, an aim behind the bike, gives full lock to its side and the brake.
    // Otherwise steer is rightDot * gain, 0.2 * 1.5 = 0.3, and is not clamped: -0.9 * 2 = -1.8.
    // Too much speed for the angle gives full lock, and a forwardDot of exactly 0.9 still counts
    // as angled.
    const Case cases[] = {
        {"behind to the right", 0.3f, -0.1f, 10, 2, 1, true},
        {"behind to the left", -0.3f, -0.9f, 0, 2, -1, true},
        {"nearly ahead", 0.2f, 0.95f, 40, 1.5f, 0.3f, false},
        {"angled, too fast: full lock, no brake", -0.4f, 0.5f, 20, 2, -1, false},
        {"angled, slow enough", -0.4f, 0.5f, 10, 2, -0.8f, false},
        {"square to the side while moving", 0.9f, 0.0f, 1, 2, 1, false},
        {"square to the side at rest", -0.9f, 0.0f, 0, 2, -1.8f, false},
        {"at the straight-ahead edge", 0.1f, 0.9f, 30, 2, 1, false},
    };
    for (const auto& c : cases) {
        const auto d = RouteSteering::Decide(c.rightDot, c.forwardDot, c.velMag, c.gain);
        EXPECT_FLOAT_EQ(d.targetSteer, c.steer) << c.name;
        EXPECT_EQ(d.brake, c.brake) << c.name;
    }
}

TEST(RouteSteering, DriftHandOverAllButStopsTheSteering) {
    // The factor grows with the second argument: 0.000315 / 0.5 = 0.00063 at 1, against 0.00003 at
    // 0. The sign is kept.
    EXPECT_FLOAT_EQ(RouteSteering::DampForDrift(0.5f, 1.0f), 0.000315f);
    EXPECT_FLOAT_EQ(RouteSteering::DampForDrift(-1.0f, 0.0f), -0.00003f);
}
