/*
 * Checks the stateless rules behind wheelies and tyres, one table of inputs and results per rule.
 * The wheelie rules take the current state or pitch and return the next one, so the caller keeps
 * it between frames. The tyre rules turn speed and brake inputs into wheel rotation and into slip:
 * forward and side slip are worked out separately and then joined into one total.
 */
#include <gtest/gtest.h>

#include "game/bike/bike_tyre_rules.h"
#include "game/bike/bike_wheelie_rules.h"

namespace {

// A request together with rear contact starts a wheelie, even with the front wheel still down.
// Once started it outlasts the request and ends when the front wheel touches; being in the air
// does not end it.
TEST(BikeWheelieRules, WheelieStartsOnTheRearAndEndsOnTheFront) {
    struct Case {
        const char* name;
        bool doing, request, rear, front, expected;
    };
    const Case cases[] = {
        {"request with the rear down", false, true, true, true, true},
        {"request in the air waits for landing", false, true, false, false, false},
        {"held on the rear wheel", true, true, true, false, true},
        {"released, front still up", true, false, true, false, true},
        {"released, front down", true, false, true, true, false},
        {"released in the air", true, false, false, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BikeWheelieRules::NextWheelieState(c.doing, c.request, c.rear, c.front),
                  c.expected)
            << c.name;
}

TEST(BikeWheelieRules, PitchRisesAndComesDownThreeTimesFaster) {
    struct Case {
        const char* name;
        float pitch;
        bool doing, request;
        float dt, expected;
    };
    // Nose up is negative pitch, so 350 means 10 degrees up and the target of 30 up is 330. Each
    // step covers a share of the remaining gap: rising 30 x 3 x 0.02 = 1.8, lowering 10 x (3 x 3)
    // x 0.02 = 1.8. The share is capped at 1, so a step of a whole second lands on 330 and does
    // not overshoot. Without a wheelie under way, a request alone does not raise the nose.
    const Case cases[] = {
        {"rising from level", 0, true, true, 0.02f, -1.8f},
        {"lowering from 10 up", 350, true, false, 0.02f, 351.8f},
        {"lowering when not in a wheelie", 350, false, true, 0.02f, 351.8f},
        {"long frame lands on the target", 350, true, true, 1.0f, 330},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BikeWheelieRules::NextWheeliePitch(c.pitch, c.doing, c.request, 30, 3, c.dt),
                    c.expected, 1e-4f)
            << c.name;
}

TEST(BikeTyreRules, TyreSpinStopsUnderBrakesAndBurnsOut) {
    struct Case {
        const char* name;
        float vz;
        bool brake, handBrake, burnout;
        float front, rear;
    };
    // vz / R x dt, the radian figure shown in degrees.
    const Case cases[] = {
        {"rolling", 10, false, false, false, 0.4f, 0.4f},
        {"braking", 10, true, false, false, 0, 0},
        {"handbrake locks the rear", 10, false, true, false, 0.4f, 0},
        {"burnout at a crawl spins as at top speed", 0.5f, true, false, true, 0, 3.2f},
        {"burnout while still rolling", 2, true, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(BikeTyreRules::FrontSpinDegrees(c.vz, 0.5f, 0.02f, c.brake), c.front, 1e-5f)
            << c.name;
        EXPECT_NEAR(
            BikeTyreRules::RearSpinDegrees(c.vz, 0.5f, 80, 0.02f, c.brake, c.handBrake, c.burnout),
            c.rear, 1e-5f)
            << c.name;
    }
    // A radius of 0 gives no spin; the division would otherwise yield infinity.
    EXPECT_FLOAT_EQ(BikeTyreRules::FrontSpinDegrees(10, 0, 0.02f, false), 0.0f);
}

TEST(BikeTyreRules, PitchOnlyStaysAUnitRotation) {
    const engine::Quaternion q = BikeTyreRules::PitchOnly({0.1f, 0.5f, 0.5f, 0.7f});
    EXPECT_FLOAT_EQ(q.y, 0.0f);
    EXPECT_FLOAT_EQ(q.z, 0.0f);
    EXPECT_NEAR(q.x * q.x + q.w * q.w, 1.0f, 1e-6f);
    EXPECT_NEAR(q.x / q.w, 0.1f / 0.7f, 1e-6f);
}

TEST(BikeTyreRules, SlipFromBrakesBurnoutAndSideSpeed) {
    struct ForwardCase {
        bool brake, handBrake, burnout;
        float front, rear;
    };
    const ForwardCase forward[] = {{true, true, true, 1, 1},
                                   {false, true, false, 0, 1},
                                   {false, false, true, 0, 1},
                                   {false, false, false, 0, 0}};
    for (const auto& c : forward) {
        const WheelSlips s = BikeTyreRules::ForwardSlips(c.brake, c.handBrake, c.burnout);
        EXPECT_EQ(s.front, c.front);
        EXPECT_EQ(s.rear, c.rear);
    }

    struct SideCase {
        float lateral, maxSpeed, expected;
    };
    // Side slip is the share of top speed and keeps its sign: 8 / 80 = 0.1. A drift of 0.005
    // counts as none, and a top speed of 0 gives 0 where the division would fail.
    const SideCase side[] = {{0.005f, 80, 0}, {8, 80, 0.1f}, {-8, 80, -0.1f}, {8, 0, 0}};
    for (const auto& c : side)
        EXPECT_FLOAT_EQ(BikeTyreRules::SideSlip(c.lateral, c.maxSpeed), c.expected) << c.lateral;

    struct TotalCase {
        float forwardSlip, sideSlip, speed;
        bool anySpeed;
        float expected;
    };
    // The total is the mean of forward slip and the size of the side slip: (1 + 0.1) / 2 = 0.55,
    // and (0 + 0.2) / 2 = 0.1 for a slip to the left. At a speed of 0.5 it is 0 unless anySpeed is
    // set.
    const TotalCase total[] = {{1, 0.1f, 5, false, 0.55f},
                               {1, 0.1f, 0.5f, false, 0},
                               {1, 0, 0.5f, true, 0.5f},
                               {0, -0.2f, 5, false, 0.1f}};
    for (const auto& c : total)
        EXPECT_FLOAT_EQ(BikeTyreRules::TotalSlip(c.forwardSlip, c.sideSlip, c.speed, c.anySpeed),
                        c.expected);
}

}  // namespace
