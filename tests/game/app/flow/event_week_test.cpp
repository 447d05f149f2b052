/*
 * Checks how the event dates move on by whole weeks with the week counter, and how a single event
 * window turns into a state. The current time is passed in as an argument, so no clock has to be
 * set.
 */
#include "game/app/flow/event_week.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

// 8 June 2024 is a Saturday, and event F ends exactly seven days later, where the next week
// begins.
const EventWeekDates kDefaults{DateTime(2024, 6, 8), DateTime(2024, 6, 11), DateTime(2024, 6, 15)};

TEST(EventWeekTest, MovesTheDatesByWholeWeeksAndKeepsCountingTheWeeks) {
    struct Case {
        const char* what;
        DateTime now;
        int storedWeek;
        int moved;
        int week;
    };
    // For the year turn, 1 January 2025 is 207 days after the start; that is 29 full weeks, so
    // counter 1 becomes 30. A clock before the start moves nothing and keeps the counter, and a
    // stored 0 counts as week 1.
    const Case cases[] = {
        {"6.9 days in", DateTime(2024, 6, 8).AddDays(6.9), 1, 0, 1},
        {"the week turn, Saturday 00:00", DateTime(2024, 6, 15), 1, 1, 2},
        {"just before the week turn", DateTime(2024, 6, 14, 23, 59, 59), 1, 0, 1},
        {"13.9 days in", DateTime(2024, 6, 8).AddDays(13.9), 1, 1, 2},
        {"a later week keeps counting", DateTime(2024, 6, 16), 5, 1, 6},
        {"the year turn", DateTime(2025, 1, 1), 1, 29, 30},
        {"a clock set back", DateTime(2024, 5, 20), 4, 0, 4},
        {"no counter saved yet", DateTime(2024, 6, 9), 0, 0, 1},
    };
    for (const Case& c : cases) {
        const EventWeekResult result = AdvanceEventWeek(kDefaults, c.storedWeek, c.now);
        EXPECT_EQ(result.weeksMoved, c.moved) << c.what;
        EXPECT_EQ(result.currentWeek, c.week) << c.what;
        EXPECT_EQ((result.dates.startE - kDefaults.startE).TotalDays(), 7.0 * c.moved) << c.what;
        EXPECT_EQ((result.dates.endF - kDefaults.endF).TotalDays(), 7.0 * c.moved) << c.what;
    }
    // Over the year turn event E still runs Saturday to Tuesday.
    const EventWeekResult newYear = AdvanceEventWeek(kDefaults, 1, DateTime(2025, 1, 1));
    EXPECT_EQ(newYear.dates.startE, DateTime(2024, 12, 28));
    EXPECT_EQ(newYear.dates.endE, DateTime(2024, 12, 31));
    EXPECT_EQ(newYear.dates.endF, DateTime(2025, 1, 4));
}

TEST(EventWeekTest, WindowStatesAtTheirBoundaries) {
    // The start belongs to the window and the end does not. A thousandth of a day is about 86
    // seconds.
    const DateTime start(2024, 6, 8), end(2024, 6, 11);
    EXPECT_EQ(EventWindowState(start, end, start.AddDays(-0.001)), EventStatus::Coming);
    EXPECT_EQ(EventWindowState(start, end, start), EventStatus::Happenning);
    EXPECT_EQ(EventWindowState(start, end, end.AddDays(-0.001)), EventStatus::Happenning);
    EXPECT_EQ(EventWindowState(start, end, end), EventStatus::Ended);
}

}  // namespace
