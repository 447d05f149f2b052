/*
 * Checks the result screen's rules as plain values, without building a scene. Tables of cases
 * cover the cell a sweep stands on, the screen that follows a race and the suffix of a place. The
 * multiplier bar is driven through its call order: Reset sets the total, Run starts the sweep,
 * Advance moves it frame by frame, Freeze stops it at the click and TakePayout hands over the
 * extra coins once.
 */
#include "game/frontend/screens/result_rules.h"

#include <gtest/gtest.h>

#include "game/frontend/screens/multiplier_bar.h"

namespace {

TEST(LerpIntPingPong, SweepsUpToTheLastCellAndBack) {
    struct Case {
        int start, end;
        float t;
        int loops, index;
    };
    const Case cases[] = {
        {0, 5, 0.0f, 1, 0}, {0, 5, 0.19f, 1, 0}, {0, 5, 0.2f, 1, 1}, {0, 5, 0.99f, 1, 4},
        {0, 5, 1.0f, 1, 4}, {0, 5, 1.1f, 1, 4},  {0, 5, 1.5f, 1, 2}, {0, 5, 1.99f, 1, 0},
        {0, 5, 2.0f, 1, 0}, {0, 5, 2.5f, 1, 2},  {0, 5, 0.5f, 2, 4}, {0, 5, 0.75f, 2, 2},
        {2, 6, 0.5f, 1, 4}, {2, 6, 1.25f, 1, 5}, {0, 1, 0.7f, 1, 0}, {0, 1, 1.7f, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.start << ".." << c.end << " t " << c.t << " x" << c.loops);
        EXPECT_EQ(LerpIntPingPong(c.start, c.end, c.t, c.loops), c.index);
    }
}

// The order of the tests matters: an event wins over everything, then a win with no next level
// goes to level selection, even on level 2. After that level 2 leads to the map choice and levels
// 1, 3 and 4 restart, whatever canWin says.
TEST(NextRoute, EventsGoBackToTheirScreenAndWinsAtAModesEndToLevelSelection) {
    struct Case {
        bool event, canWin, canNext;
        int level;
        ResultRoute route;
    };
    const Case cases[] = {
        {true, true, true, 2, ResultRoute::ShowEvent},
        {true, false, false, 5, ResultRoute::ShowEvent},
        {false, true, false, 2, ResultRoute::SelectLevel},
        {false, true, false, 7, ResultRoute::SelectLevel},
        {false, true, true, 1, ResultRoute::Restart},
        {false, false, true, 3, ResultRoute::Restart},
        {false, false, false, 4, ResultRoute::Restart},
        {false, true, true, 2, ResultRoute::MapChoice},
        {false, false, false, 2, ResultRoute::MapChoice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event << " win " << c.canWin << " next "
                                        << c.canNext << " level " << c.level);
        EXPECT_EQ(NextRoute(c.event, c.canWin, c.canNext, c.level), c.route);
    }
}

TEST(RankSuffix, ReadsAfterThePlace) {
    EXPECT_STREQ(RankSuffix(1), "ST");
    EXPECT_STREQ(RankSuffix(2), "ND");
    EXPECT_STREQ(RankSuffix(3), "RD");
    EXPECT_STREQ(RankSuffix(4), "TH");
    EXPECT_STREQ(RankSuffix(11), "TH");
}

// Five cells split a one-second sweep at speed 1, so each lasts 0.2 seconds.
const std::vector<int> kCells = {2, 3, 5, 3, 2};

// The bar run for `seconds` at 60 frames a second and speed 1.
MultiplierBar RunBar(int total, float seconds) {
    MultiplierBar bar;
    bar.Reset(total);
    bar.Run();
    // Adding 1/60 repeatedly drifts, so t may end a hair below the target. The 1e-4 margin stops
    // that from running an extra frame: 0.5 seconds is 30 steps.
    for (float t = 0.0f; t + 1e-4f < seconds; t += 1.0f / 60.0f)
        bar.Advance(1.0f / 60.0f, 1.0f, kCells);
    return bar;
}

// The total itself is not part of the payout, which is total x (multiplier - 1). After 0.3 seconds
// the sweep is at 1.5, so index 1 with x3: the bar shows 14850 and pays 9900.
TEST(MultiplierBar, TheAdvertPaysTheExtraOfTheCellFrozenAtTheClick) {
    struct Case {
        std::vector<int> cells;
        int total;
        float seconds;
        int payout, shown;
    };
    const Case cases[] = {
        {kCells, 4950, 0.3f, 9900, 14850},   // cell 2: x3
        {kCells, 4950, 0.5f, 19800, 24750},  // cell 3: x5
        {kCells, 1000, 0.05f, 1000, 2000},
        {{1, 0, -2}, 1000, 0.5f, 0, 0},  // a cell below x1 never takes coins away
        {{1}, 1000, 0.5f, 0, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "total " << c.total << " after " << c.seconds << " s");
        MultiplierBar bar;
        bar.Reset(c.total);
        bar.Run();
        for (float t = 0.0f; t + 1e-4f < c.seconds; t += 1.0f / 60.0f)
            bar.Advance(1.0f / 60.0f, 1.0f, c.cells);
        bar.Freeze();
        // Frames after the click move nothing.
        bar.Advance(0.2f, 1.0f, c.cells);
        EXPECT_FALSE(bar.isActive());
        EXPECT_EQ(bar.shownReward(), c.shown);
        // A payout of 0 is still a value, as in the x1 case; an empty result means there is no
        // click left to pay for.
        EXPECT_EQ(bar.TakePayout(), c.payout);
        EXPECT_EQ(bar.TakePayout(), std::nullopt);  // once per click
    }
}

TEST(MultiplierBar, SweepsOnlyWhileRunningAndPaysNothingWithoutAClick) {
    MultiplierBar bar;
    bar.Reset(100);
    // Reset alone does not start the sweep, so this half second must leave the time at 0.
    bar.Advance(0.5f, 1.0f, kCells);
    EXPECT_EQ(bar.currentItemIndex(), 0);
    EXPECT_EQ(bar.time(), 0.0f);
    EXPECT_EQ(bar.TakePayout(), std::nullopt);

    MultiplierBar running = RunBar(100, 0.5f);
    EXPECT_TRUE(running.isActive());
    EXPECT_EQ(running.currentItemIndex(), 2);
    EXPECT_EQ(running.rewardScale(), 500);
    running = RunBar(100, 1.5f);
    EXPECT_EQ(running.currentItemIndex(), 2);  // on the way back

    // A frozen bar stays frozen when enabled again; a new result starts it over.
    running.Freeze();
    // Run has no effect on a frozen bar. Reset lifts the freeze but does not start the sweep, so a
    // second Run is needed.
    running.Run();
    EXPECT_FALSE(running.isActive());
    running.Reset(200);
    EXPECT_FALSE(running.frozen());
    running.Run();
    EXPECT_TRUE(running.isActive());
}

}  // namespace
