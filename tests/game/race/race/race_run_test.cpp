/*
 * Drives a race on autopilot through the shared fixture, from the start to the hand-over of six
 * result rows.
 */
#include <gtest/gtest.h>

#include "game/bike/tressik.h"
#include "game/race/car_prop_manager.h"
#include "game/race/drivers/kart_input.h"
#include "tests/game/race/race/race_fixture.h"

namespace {

RaceSceneSettings Autopilot() {
    RaceSceneSettings settings;
    settings.autopilot = true;
    return settings;
}

TEST(RaceRunTest, ARaceRunsFromTheGridToOneHandOver) {
    RaceFixture fixture(Autopilot());
    ASSERT_TRUE(fixture.RunToStart());
    EXPECT_EQ(6u, fixture.race().lstRacer.size());
    // Ends at the first hand-over, or fails once the limit of 400 is reached.
    ASSERT_TRUE(fixture.RunUntil([&] { return fixture.router.handOvers > 0; }, 400.0f));
    EXPECT_EQ(1, fixture.router.handOvers);
    EXPECT_EQ(6u, fixture.router.rows.size());
}

}  // namespace
