/*
 * Checks the arithmetic behind KartInput without a scene: when a racer counts as stuck, when it is
 * put back, how car stats become bike settings, and how a finished bike coasts to a stop. The
 * functions keep no state of their own here; the idle time and the velocity belong to the caller
 * and are passed in again at each step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/race/drivers/kart_input_rules.h"
#include "platform/core/log.h"

using engine::Vector3;
using Ferrowin::KartInputRules;

// There are two separate ways to be stuck. One is a speed below 5 with the throttle on and no
// burnout; the other is being more than 20 below the saved waypoint, whatever the speed or
// throttle. The raised waypoint shows that the height is relative: 4 - 25 = -21.
TEST(KartInputRules, StuckMeansHeldBackUnderThrottleOrFallenOff) {
    struct Case {
        const char* name;
        float velMag, targetAccel;
        bool burnout;
        float height, savedHeight;
        bool stuck;
    };
    const Case cases[] = {
        {"throttle against a wall", 4.9f, 1, false, 0, 0, true},
        {"just fast enough", 5.0f, 1, false, 0, 0, false},
        {"holding nothing", 0, 0, false, 0, 0, false},
        {"a burnout", 0, 1, true, 0, 0, false},
        {"fallen 20.5 below at speed", 30, 1, false, -20.5f, 0, true},
        {"20 below is not yet fallen", 30, 1, false, -20.0f, 0, false},
        {"fallen below a raised waypoint", 30, 0, false, 4, 25, true},
    };
    for (const auto& c : cases) {
        const bool fell = KartInputRules::FellOff(c.height, c.savedHeight);
        EXPECT_EQ(KartInputRules::IsStuck(c.velMag, c.targetAccel, c.burnout, fell), c.stuck)
            << c.name;
    }
}

TEST(KartInputRules, RespawnsOnceTheStuckTimePassesTheLimit) {
    constexpr float kStep = 0.02f;
    struct Case {
        const char* name;
        std::vector<bool> pattern;  // stuck or not, step by step; then stuck for good
        int firstStuckStep;
    };
    const Case cases[] = {
        {"stuck from the start", {}, 0},
        {"a free step starts the count again", std::vector<bool>(150, true), 151},
    };
    // Taken by value because the pattern is extended below.
    for (auto c : cases) {
        if (!c.pattern.empty()) c.pattern.push_back(false);
        float idle = 0.0f;
        int respawnStep = -1;
        // The bound of 600 steps, or 12 s, ends the loop if the limit is never passed.
        for (int i = 0; i < 600 && respawnStep < 0; ++i) {
            const bool stuck = i < static_cast<int>(c.pattern.size()) ? c.pattern[i] : true;
            if (KartInputRules::AdvanceStuckTime(stuck, kStep, idle, 4.0f)) respawnStep = i;
        }
        // More than 4 s: the 201st stuck step in a row.
        EXPECT_NEAR(respawnStep - c.firstStuckStep, 200, 1) << c.name;
        // The call that reports the put-back also clears the time, ready for the next count.
        EXPECT_EQ(idle, 0.0f) << c.name;
    }
}

TEST(KartInputRules, CarStatsGiveTopSpeedAndAcceleration) {
    struct Case {
        float speed, accel, multiplier;
        float maxSpeed, acceleration;
        bool warned;
    };
    // The multiplier divides the speed, 60 / 2 = 30, and zero or less counts as 1 with a warning.
    // Acceleration is an eighth of its stat and ignores the multiplier.
    const Case cases[] = {
        {60, 80, 1, 60, 10, false},
        {60, 80, 2, 30, 10, false},
        {60, 80, 0, 60, 10, true},
        {60, 80, -3, 60, 10, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps one case's warning out of the next.
        engine::LogCapture log;
        EXPECT_FLOAT_EQ(KartInputRules::MaxSpeedBase(c.speed, c.multiplier), c.maxSpeed);
        EXPECT_FLOAT_EQ(KartInputRules::AccelerationBase(c.accel), c.acceleration);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "speed multiplier"), c.warned);
    }
}

TEST(KartInputRules, TheCoastOutStopsInTwoHundredMetresTime) {
    struct Case {
        float speed, seconds;
    };
    // The stop takes as long as 200 m would at the starting speed: 200 / 40 = 5 s and 200 / 20 =
    // 10 s.
    for (const Case c : {Case{40, 5}, Case{20, 10}}) {
        Vector3 velocity{0, 0, c.speed};
        // Worked out once from the starting velocity and then reused for the whole stop.
        const float endSpeed = KartInputRules::CoastDeceleration(velocity);
        float time = 0.0f;
        while (velocity.magnitude() > 0.0f && time < 60.0f) {
            velocity = KartInputRules::Coast(velocity, endSpeed, 0.02f);
            time += 0.02f;
        }
        // Allows one step of 0.02 s plus rounding.
        EXPECT_NEAR(time, c.seconds, 0.021f) << c.speed;
    }
}
