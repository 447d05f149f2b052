#include <gtest/gtest.h>

#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "platform/loop/time.h"
#include "tests/game/race/core/race_fixture.h"

namespace {

struct SlowedRace {
    float step;
    float timeScale;
};

// The player's speed after 1.5 s of game time at full throttle from 3 s into the race, with
// the physics stepped at `slowed`. Three seconds in, the player rides in the pack, shoulder to
// shoulder with an opponent.
float SpeedAfterSlowedStretch(const SlowedRace& slowed) {
    RaceSceneSettings settings;
    settings.autopilot = true;
    RaceFixture fixture(settings, 11);
    EXPECT_TRUE(fixture.RunToStart());
    fixture.RunUntil([] { return false; }, 3.0f);
    engine::Time::SetFixedDeltaTime(slowed.step);
    engine::Time::SetTimeScale(slowed.timeScale);
    fixture.RunUntil([] { return false; }, 1.5f);
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Time::SetTimeScale(1.0f);
    return fixture.race().player->m_controller->velMag;
}

// The wreck replay (0.004 s at a fifth of the speed) and the in-race tutorial (0.002 s at a
// tenth) leave the bike's motion as it is at the normal 0.02 s step.
TEST(PhysicsStepTest, TheBikesMotionDoesNotDependOnThePhysicsStep) {
    const float normal = SpeedAfterSlowedStretch({0.02f, 1.0f});
    EXPECT_GT(normal, 35.0f);
    const SlowedRace slowed[] = {{0.004f, 1.0f}, {0.002f, 1.0f}, {0.004f, 0.2f}, {0.002f, 0.1f}};
    for (const SlowedRace& row : slowed) {
        SCOPED_TRACE(testing::Message() << "step " << row.step << ", time scale " << row.timeScale);
        EXPECT_NEAR(SpeedAfterSlowedStretch(row), normal, 0.05f * normal);
    }
}

}  // namespace
