/*
 * Runs BikeDriveRules on tables of made-up controls and speeds and compares the returned decisions
 * with figures worked out by hand. No scene or physics world is involved: the rules get the speed,
 * the settings and the step length as arguments. DriveFlags goes in by reference and carries state
 * between steps, so the drive and burnout cases build fresh flags and check them after the call as
 * well as the returned decision. The grip and braking cases check a bare acceleration or velocity
 * change.
 */
#include <gtest/gtest.h>

#include "game/bike/bike_drive_rules.h"

namespace {

// Many expected figures are worked out for this step length, such as the 5 near top speed and the
// 0.02 rise of the burnout blend, so changing it means working them out again.
constexpr float kStep = 0.02f;

struct DriveCase {
    const char* name;
    bool canDrive, handBrake, accel, reverse;
    float vz;
    // None leaves the brake flags as they were, Drive comes with an acceleration along the bike,
    // and RollingResistance comes with an acceleration of 0.
    DrivePush push;
    float acceleration;
    bool applyingBrake, applyingHandBrake;
};

// Every case starts with both brake flags set, so a flag the rule keeps shows as true.
TEST(BikeDriveRules, DecidesDriveByControlsAndForwardSpeed) {
    // Near a speed limit the push shrinks to what reaches the limit in one step: (80 - 79.9) /
    // 0.02 = 5 forwards, and (-5 + 4.9) / 0.02 = -5 in reverse. The reverse control brakes with 40
    // at 3 and still at 0, but drives backwards with 10 once the bike already rolls at -1. The
    // handbrake outranks the throttle, and the throttle outranks the reverse control.
    const DriveCase cases[] = {
        {"no drive off the ground", false, false, true, false, 10, DrivePush::None, 0, true, true},
        {"throttle from rest", true, false, true, false, 0, DrivePush::Drive, 20, false, false},
        {"throttle near top speed", true, false, true, false, 79.9f, DrivePush::Drive, 5, false,
         false},
        {"throttle at top speed", true, false, true, false, 80, DrivePush::Drive, 0, false, false},
        {"throttle brakes a backward roll", true, false, true, false, -3, DrivePush::Drive, 40,
         true, false},
        {"brake while rolling forward", true, false, false, true, 3, DrivePush::Drive, -40, true,
         false},
        {"brake at standstill", true, false, false, true, 0, DrivePush::Drive, -40, true, false},
        {"reverse from a crawl", true, false, false, true, -1, DrivePush::Drive, -10, false, false},
        {"reverse near its top speed", true, false, false, true, -4.9f, DrivePush::Drive, -5, false,
         false},
        {"reverse at its top speed", true, false, false, true, -5, DrivePush::Drive, 0, false,
         false},
        {"throttle wins over brake", true, false, true, true, 3, DrivePush::Drive, 20, false,
         false},
        {"throttle wins rolling back", true, false, true, true, -3, DrivePush::Drive, 40, true,
         false},
        {"handbrake rolling forward", true, true, false, false, 5, DrivePush::Drive, -10, true,
         true},
        {"handbrake at standstill", true, true, false, false, 0, DrivePush::Drive, 10, true, true},
        {"handbrake wins over throttle", true, true, true, false, 5, DrivePush::Drive, -10, true,
         true},
        {"coasting", true, false, false, false, 5, DrivePush::RollingResistance, 0, false, false},
    };
    // The rows rest on the default settings: top speed 80, throttle 20, brake 40, reverse 10 up to
    // a speed of 5, handbrake 10. A changed default shows up here as failing rows.
    const BikeSettings settings;
    for (const auto& c : cases) {
        DriveFlags flags;
        flags.isApplyingBrake = true;
        flags.isApplyingHandBrake = true;
        // The order here is accel, reverse, handBrake, steer, while DriveCase lists handBrake
        // before accel. All three are bools, so a swap would still compile.
        const DriveControls controls{c.accel, c.reverse, c.handBrake, 0.0f};
        const DriveDecision d =
            BikeDriveRules::DecideDrive(controls, c.vz, c.canDrive, settings, kStep, flags);
        EXPECT_EQ(d.push, c.push) << c.name;
        EXPECT_NEAR(d.acceleration, c.acceleration, 1e-3f) << c.name;
        EXPECT_EQ(flags.isApplyingBrake, c.applyingBrake) << c.name;
        EXPECT_EQ(flags.isApplyingHandBrake, c.applyingHandBrake) << c.name;
    }
}

struct BurnoutCase {
    const char* name;
    bool accel, reverse;
    // The blend before the step is an input, because a spin builds up over many steps from the
    // value left in the flags.
    float steer, speed, lerpBefore;
    bool burnout, rotating, brakes;
    float lerpAfter, yaw, side;
    bool applyingBrake;
};

TEST(BikeDriveRules, BurnoutBrakesAndSpinsTowardTheSteeringSide) {
    // q = 10 deg/s x 0.02 s = 0.2; front wheel 1 m away.
    const BurnoutCase cases[] = {
        {"brake alone is no burnout", false, true, 1, 0, 0.5f, false, false, false, 0.5f, 0, 0,
         false},
        {"throttle alone", true, false, 1, 0, 0.5f, false, false, false, 0.5f, 0, 0, false},
        {"held straight", true, true, 0, 0, 0.5f, true, false, true, 0, 0, 0, true},
        {"too fast to spin", true, true, 1, 1.0f, 0.5f, true, false, true, 0, 0, 0, true},
        {"spin right blends in", true, true, 1, 0.5f, 0, true, true, true, 0.02f, 0.004f, -0.004f,
         true},
        {"spin left", true, true, -0.5f, 0.5f, 0, true, true, true, 0.02f, -0.004f, 0.004f, true},
        {"blend stops at one", true, true, 1, 0, 0.995f, true, true, true, 1, 0.2f, -0.2f, true},
    };
    const BikeSettings settings;
    for (const auto& c : cases) {
        DriveFlags flags;
        flags.burnoutLerp = c.lerpBefore;
        const DriveControls controls{c.accel, c.reverse, false, c.steer};
        const BurnoutDecision d =
            BikeDriveRules::DecideBurnout(controls, c.speed, 1.0f, settings, kStep, flags);
        EXPECT_EQ(flags.isDoingBurnout, c.burnout) << c.name;
        EXPECT_EQ(flags.isBournoutRotating, c.rotating) << c.name;
        EXPECT_EQ(d.brakes, c.brakes) << c.name;
        // The decision and the flag must agree on whether the bike spins, so both are held against
        // the same column.
        EXPECT_EQ(d.spins, c.rotating) << c.name;
        EXPECT_NEAR(flags.burnoutLerp, c.lerpAfter, 1e-6f) << c.name;
        EXPECT_NEAR(d.yawDegrees, c.yaw, 1e-6f) << c.name;
        EXPECT_NEAR(d.sideSpeed, c.side, 1e-6f) << c.name;
        EXPECT_EQ(flags.isApplyingBrake, c.applyingBrake) << c.name;
    }
}

// Change of the sideways velocity over one step: half of it at a low slide, less as the
// slide grows along FrictionCurve, and half as much again under the handbrake.
TEST(BikeDriveRules, GripTakesHalfTheSlideAwayEachStepAtLowLateralSpeed) {
    struct Case {
        const char* name;
        float lateral, maxSpeed;
        bool handBrake;
        float change;
    };
    // The curve is read at |lateral| / maxSpeed: 8 / 80 = 0.1 gives a change of 8 x 0.5 x 0.5 = 2,
    // against the slide. A top speed of 0 must not be divided by; it counts as full grip, so 8
    // loses 4.
    const Case cases[] = {
        {"low slide", 0.1f, 80, false, -0.05f},
        {"low slide to the left", -0.1f, 80, false, 0.05f},
        {"handbrake", 0.1f, 80, true, -0.025f},
        {"a tenth of top speed", 8, 80, false, -2.0f},
        {"half of top speed", -40, 80, false, 40 * 0.5f * 0.33320f},  // FrictionCurve(0.5)
        {"no top speed grips fully", 8, 0, false, -4.0f},
    };
    const BikeCurves curves;
    for (const auto& c : cases) {
        BikeSettings settings;
        settings.maxSpeed = c.maxSpeed;
        const float a =
            BikeDriveRules::GripAcceleration(c.lateral, c.handBrake, settings, curves, kStep);
        // The rule returns an acceleration, so it is multiplied by the step to get the velocity
        // change in the table.
        EXPECT_NEAR(a * kStep, c.change, 1e-4f) << c.name;
    }
}

// A shorter physics step takes away, over the same time, what one 0.02 s step takes.
TEST(BikeDriveRules, GripOverTimeDoesNotDependOnTheStep) {
    const BikeCurves curves;
    BikeSettings settings;
    settings.maxSpeed = 0;  // a flat FrictionCurve: each step's share is the same
    for (const bool handBrake : {false, true}) {
        const float once =
            8 + BikeDriveRules::GripAcceleration(8, handBrake, settings, curves, kStep) * kStep;
        // One full step takes 8 down to 4, or to 6 under the handbrake. Taking a fixed half in
        // each of 5 short steps would leave 0.25, so the share has to shrink with the step: about
        // 0.129 each, since 0.871 to the fifth power is 0.5.
        for (const int steps : {5, 10}) {
            const float step = kStep / static_cast<float>(steps);
            float lateral = 8;
            for (int i = 0; i < steps; ++i)
                lateral +=
                    BikeDriveRules::GripAcceleration(lateral, handBrake, settings, curves, step) *
                    step;
            EXPECT_NEAR(lateral, once, 1e-3f) << steps << " steps, handbrake " << handBrake;
        }
    }
}

TEST(BikeDriveRules, BrakingTowardStandstillNeverPushesBack) {
    const engine::Vector3 forward(0, 0, 1);
    struct Case {
        float vz;
        float expectedZ;
    };
    // The result is the speed turned round and held to the limit of 1: 10 gives -1, while 0.5
    // gives -0.5, which just cancels the speed. Without that second bound a slow bike would be
    // pushed the other way.
    const Case cases[] = {{10, -1}, {0.5f, -0.5f}, {0, 0}, {-3, 1}, {-0.25f, 0.25f}};
    for (const auto& c : cases) {
        const engine::Vector3 a = BikeDriveRules::BrakeTowardsStandstill(c.vz, forward, 1.0f);
        EXPECT_NEAR(a.z, c.expectedZ, 1e-6f) << c.vz;
    }
}

}  // namespace
