/*
 * Checks the race's small rule classes with plain values, without a scene or a runtime: nitro, the
 * event clock, heading warnings, rubber banding, opponent reactions, ranking, the spawn plan,
 * pick-ups and crash routing. Where a rule has state, the test carries it from call to call as the
 * game loop would, so the order of those calls matters. Random rules get seeded generators and are
 * checked by range.
 */
#include <gtest/gtest.h>

#include "game/race/core/ai_collision_detect.h"
#include "game/race/core/ai_controller.h"
#include "game/race/rules/crash_routing.h"
#include "game/race/rules/heading_warnings.h"
#include "game/race/rules/nitro_gauge.h"
#include "game/race/rules/pickup_rules.h"
#include "game/race/rules/race_clock.h"
#include "game/race/rules/race_ranking.h"
#include "game/race/rules/race_spawn_plan.h"
#include "game/race/rules/rubber_band.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace {

using engine::Vector3;
// The drain of one 0.02 s step when a full gauge lasts 5 s: 0.004.
constexpr float kDrain = 0.02f / 5.0f;

TEST(NitroGaugeTest, StartsAboveATenthAndBurnsInTheSameStep) {
    // A gauge of exactly 0.1 is not enough to start. The refused step refills by 0.0004 instead, a
    // tenth of the drain.
    const NitroStep atTenth = NitroGauge::Step({0.1f, false}, true, 1.0f, kDrain, 0.5f);
    EXPECT_FALSE(atTenth.started);
    EXPECT_FLOAT_EQ(0.1f + 0.0004f, atTenth.state.gauge);  // idle with the throttle: refills
    const NitroStep above = NitroGauge::Step({0.1001f, false}, true, 1.0f, kDrain, 0.5f);
    EXPECT_TRUE(above.started);
    EXPECT_TRUE(above.push);
    EXPECT_FLOAT_EQ(0.1001f - kDrain, above.state.gauge);
}

TEST(NitroGaugeTest, AFullGaugeBurnsTwoHundredFiftyStepsWhateverTheButton) {
    NitroState state{1.0f, false};
    int pushes = 0;
    for (int step = 0; step < 400; ++step) {
        // The button is down in step 0 alone; after that the burn keeps itself going. 1 / 0.004
        // gives 250 steps, and the tolerance of one absorbs the rounding of repeated subtraction.
        const NitroStep s = NitroGauge::Step(state, step == 0, 0.0f, kDrain, 0.5f);
        state = s.state;
        pushes += s.push ? 1 : 0;
        if (s.stopped) break;
    }
    EXPECT_NEAR(250, pushes, 1);
    EXPECT_FALSE(state.boosting);
    // Released throttle: no refill.
    EXPECT_EQ(0.0f, NitroGauge::Step({0.0f, false}, false, 0.0f, kDrain, 0.5f).state.gauge);
    // 0.8 + 0.5 is capped at a full gauge.
    EXPECT_EQ(1.0f, NitroGauge::Add(0.8f, 0.5f));
}

TEST(RaceClockTest, AnEventRaceEndsAtStepThreeThousand) {
    float raceTime = 0.0f;
    int step = 0;
    while (!RaceClock::EventOver(raceTime)) {
        // 3000 steps of 0.02 s make a minute. The time is summed in floats as a stepped loop
        // would, since the rounding of that sum can shift the last step.
        raceTime += 0.02f;
        ++step;
    }
    EXPECT_EQ(3000, step);
}

// The current segment runs along +z; the heading is turned `degrees` from it.
HeadingWarnings::Reading HeadingAt(float headingDegrees, float turnDegrees) {
    // Positive turnDegrees bends the next segment towards +x, the right-hand side, and negative
    // ones to the left.
    const Vector3 saved{0, 0, 0}, target{0, 0, 25};
    const Vector3 next = target + engine::Quaternion::Euler(0, turnDegrees, 0) * Vector3{0, 0, 25};
    const Vector3 heading = engine::Quaternion::Euler(0, headingDegrees, 0) * Vector3::forward();
    return HeadingWarnings::Read(saved, target, next, Vector3::right(), heading,
                                 HeadingWarnings::DirectionCos(30.0f),
                                 HeadingWarnings::WrongWayCos(150.0f));
}

TEST(HeadingWarningsTest, WrongWayBeyondOneHundredFiftyAndHintsBeyondThirty) {
    // 0.5 is the sine of 30 degrees, or the cosine of the 60 degrees left to the side axis. A turn
    // of 25 has a sine of 0.42 and stays quiet; one of 35 has 0.57 and shows the hint.
    EXPECT_FLOAT_EQ(0.5f, HeadingWarnings::DirectionCos(30.0f));
    EXPECT_NEAR(-0.8660254f, HeadingWarnings::WrongWayCos(150.0f), 1e-6f);
    // The cosine of 160 degrees is -0.94, below the limit of -0.866; that of 140 is -0.77, above
    // it.
    EXPECT_TRUE(HeadingAt(160.0f, 0.0f).wrongWay);
    EXPECT_FALSE(HeadingAt(140.0f, 0.0f).wrongWay);
    EXPECT_FALSE(HeadingAt(0.0f, 25.0f).showDirection);
    const HeadingWarnings::Reading left = HeadingAt(0.0f, -35.0f);
    EXPECT_TRUE(left.showDirection);
    EXPECT_TRUE(left.turnLeft);
    EXPECT_FALSE(HeadingAt(0.0f, 35.0f).turnLeft);
    // The warning shows after more than 3 s without a break.
    float seconds = 0.0f;
    // 150 steps of 0.02 s come to about 3 s, which is not yet enough; the next step tips it. One
    // step the right way sets the count back to zero.
    for (int i = 0; i < 150; ++i) seconds = HeadingWarnings::CountWrongWay(seconds, true, 0.02f);
    EXPECT_FALSE(HeadingWarnings::ShowWrongWay(seconds));
    seconds = HeadingWarnings::CountWrongWay(seconds, true, 0.02f);
    EXPECT_TRUE(HeadingWarnings::ShowWrongWay(seconds));
    EXPECT_EQ(0.0f, HeadingWarnings::CountWrongWay(seconds, false, 0.02f));
}

TEST(RubberBandTest, ScalesByPointsWithAWaitingHysteresis) {
    struct Case {
        float points;
        float scale;
        bool waiting;
    };
    bool waiting = false;
    // In order: the waiting flag carries from one case to the next.
    for (const Case& c :
         {Case{-7, 2.0f, false}, Case{-3, 1.6f, false}, Case{4, 0.8f, false}, Case{10, 0.5f, false},
          Case{20, 0.5f, true}, Case{14, 0.5f, true}, Case{-2, 1.4f, true}, Case{11, 0.5f, false},
          Case{20, 0.5f, true}, Case{-7, 2.0f, false}}) {
        const RubberBand::Result r = RubberBand::Apply(c.points, 0.1f, waiting);
        EXPECT_NEAR(c.scale, r.scaleSpeed, 1e-5f) << c.points;
        EXPECT_EQ(c.waiting, waiting) << c.points;
    }
}

TEST(OpponentDecisionTest, SensorHitsSteerAwayAndCrashesThrowByTheirSpeed) {
    EXPECT_EQ(0.5f, AIController::AvoidSteer(-1.0f));  // on the left: steer right
    EXPECT_EQ(-0.5f, AIController::AvoidSteer(1.0f));
    const Vector3 hard = AICollisionDetect::Throw({0, 0, 0}, {1, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(hard == Vector3(6, 6, 0));
    // A speed of 10 throws by 6 sideways and 6 up. In proportion 0.3 would give 0.18, but a slow
    // hit still throws by 1.
    const Vector3 soft = AICollisionDetect::Throw({0, 0, 0}, {1, 0, 0}, {0.3f, 0, 0});
    EXPECT_TRUE(soft == Vector3(1, 1, 0));
}

TEST(RaceRankingTest, FinishedFirstThenLapsWaypointsAndDistanceWithTiesInListOrder) {
    const std::vector<RacerStanding> racers = {
        {false, 2, 5, 10.0f},  // 0: the player
        {false, 2, 5, 10.0f},  // 1: tied with the player
        {false, 2, 5, 4.0f},   // 2: closer to the same waypoint
        {true, 2, 0, 50.0f},   // 3: finished
        {false, 3, 0, 30.0f},  // 4: a lap further
        {false, 2, 6, 20.0f},  // 5: a later waypoint
    };
    // Racer 3 leads because finishing outranks the extra lap of racer 4. Racer 5 beats racer 2 on
    // waypoints despite its greater distance, since distance counts only between racers heading
    // for the same waypoint.
    EXPECT_EQ((std::vector<int>{3, 4, 5, 2, 0, 1}), RaceRanking::Order(racers));
    // The caller's vector is reused, so Order must shrink it from eight entries to six as well as
    // overwrite them.
    std::vector<int> kept = {9, 9, 9, 9, 9, 9, 9, 9};  // a longer earlier ranking
    RaceRanking::Order(racers, kept);
    EXPECT_EQ((std::vector<int>{3, 4, 5, 2, 0, 1}), kept);
    const std::vector<RacerStanding> reversed(racers.rbegin(), racers.rend());
    RaceRanking::Order(reversed, kept);
    // Old racer i is now 5 - i, so the tied pair 0 and 1 has become 5 and 4, and 4 comes first.
    EXPECT_EQ((std::vector<int>{2, 1, 0, 3, 4, 5}), kept);  // ties still in list order
}

TEST(RaceRankingTest, FillInTimesFollowThePlayerEachWithinFiveSeconds) {
    std::vector<FakePlayerData> rows(4);
    rows[0].name = "early";  // finished before the player
    rows[0].time = 80.0f;
    rows[1].name = "YOU";
    rows[1].isPlayer = true;
    rows[1].time = 90.0f;
    rows[2].name = "a";
    rows[3].name = "b";
    engine::Random random(3);
    // Rows after the player get times that build on the row before: the third lies in 90 to 95,
    // the fourth within 5 of the third.
    RaceRanking::FillInTimes(rows, 90.0f, random);
    EXPECT_EQ("early", rows[0].name);
    EXPECT_EQ("YOU", rows[1].name);
    EXPECT_GE(rows[2].time, 90.0f);
    EXPECT_LE(rows[2].time, 95.0f);
    EXPECT_GE(rows[3].time, rows[2].time);
    EXPECT_LE(rows[3].time, rows[2].time + 5.0f);

    std::vector<FakePlayerData> event(3);
    event[0].distance = 100.0f;
    event[1].distance = 300.0f;
    event[2].distance = 300.0f;
    event[2].name = "second";
    RaceRanking::OrderByDistance(event);
    EXPECT_EQ(300.0f, event[0].distance);
    EXPECT_EQ("second", event[1].name);  // stable
}

TEST(SpawnPlanTest, SixRacersPutThePlayerInSlotFourOrFiveAndLanesRunFromMinusThree) {
    // Five opponents, eight grid slots and nine bikes, followed by the supplies of names and
    // flags.
    SpawnInputs in{5, 8, 9, 20, 5};
    int fours = 0;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        engine::Random random(seed);
        const SpawnPlan plan = SpawnPlan::Make(in, random);
        ASSERT_EQ(6, plan.racers);
        ASSERT_TRUE(plan.playerSlot == 4 || plan.playerSlot == 5);
        fours += plan.playerSlot == 4 ? 1 : 0;
        EXPECT_EQ(5u, plan.opponentSlots.size());
        EXPECT_TRUE(plan.warnings.empty());
    }
    // Wide bounds over 40 seeds: they catch a choice stuck on one slot without demanding an even
    // split.
    EXPECT_GT(fours, 5);
    EXPECT_LT(fours, 35);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(slot - 3, SpawnPlan::Lane(slot, 6));
}

TEST(SpawnPlanTest, ShortGridsAndThinTablesGiveAClampedRaceWithWarnings) {
    engine::Random random(1);
    // Four slots cut six racers to four, and the player still gets one of the last two slots.
    const SpawnPlan shortGrid = SpawnPlan::Make({5, 4, 9, 20, 5}, random);
    EXPECT_EQ(4, shortGrid.racers);
    EXPECT_TRUE(shortGrid.playerSlot == 2 || shortGrid.playerSlot == 3);
    EXPECT_EQ(1u, shortGrid.warnings.size());
    const SpawnPlan thin = SpawnPlan::Make({5, 8, 1, 0, 0}, random);
    EXPECT_EQ(6, thin.racers);
    EXPECT_TRUE(thin.opponentsShareThePlayersBike);
    EXPECT_TRUE(thin.namesMissing);
    EXPECT_TRUE(thin.flagsMissing);
    EXPECT_EQ(3u, thin.warnings.size());
    // No slot or no bike means no race at all; a single slot leaves a race of one.
    EXPECT_EQ(0, SpawnPlan::Make({5, 0, 9, 20, 5}, random).racers);
    EXPECT_EQ(0, SpawnPlan::Make({5, 8, 0, 20, 5}, random).racers);
    EXPECT_EQ(1, SpawnPlan::Make({5, 1, 9, 20, 5}, random).racers);
}

TEST(PickupAndCrashRulesTest, ValuesAndRoutes) {
    // Coins and cash drop the fraction, 2.9 becoming 2, while nitro keeps it.
    EXPECT_EQ(2, PickupRules::Gain(ItemType::COIN, 2.9f).coins);
    EXPECT_EQ(3, PickupRules::Gain(ItemType::CASH, 3.5f).cash);
    EXPECT_EQ(0.5f, PickupRules::Gain(ItemType::NITRO, 0.5f).nitro);
    struct Case {
        bool isAI, finished, raceOn;
        CrashRoute route;
    };
    // The race being on matters only for a player who has not finished. Opponents and finished
    // players go to Wreck.
    for (const Case& c :
         {Case{false, false, true, CrashRoute::PlayerDown},
          Case{false, false, false, CrashRoute::Refused},
          Case{false, true, true, CrashRoute::Wreck}, Case{true, false, true, CrashRoute::Wreck},
          Case{true, false, false, CrashRoute::Wreck}})
        EXPECT_EQ(c.route, CrashRouting::Route(c.isAI, c.finished, c.raceOn));
}

}  // namespace
