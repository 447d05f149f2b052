/*
 * Checks that a hand-driven clock moves its wall time and its monotonic seconds only under test
 * control, and that the current clock can be swapped. The offset source and the current clock are
 * shared beyond one test, so a test that replaces either puts it back before it ends.
 */
#include "platform/core/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(DateTime(2024, 6, 8, 23, 59, 0, DateTimeKind::Utc), 10.0);
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 6, 8, 23, 59, 0));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    // Advance moves both readings: two minutes cross midnight, and 10 + 120 seconds give 130.
    clock.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 6, 9, 0, 1, 0));
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 130.0);
    clock.SetMonotonicSeconds(1.5);
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 1.5);
}

TEST(ClockTest, NowIsLocalThroughTheZoneAndSetUtcNowAcceptsLocalTimes) {
    SetUtcOffsetSource([](const DateTime&) { return TimeSpan(-5, 0, 0); });
    ManualClock clock(DateTime(2024, 1, 1, 3, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.Now(), DateTime(2023, 12, 31, 22, 0, 0));
    // Local noon at offset -5 is 17:00 UTC.
    clock.SetUtcNow(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 1, 1, 17, 0, 0));
    SetUtcOffsetSource({});
}

TEST(ClockTest, CurrentClockCanBeReplacedAndRestored) {
    ManualClock manual(DateTime(2030, 1, 1, DateTimeKind::Utc));
    SetCurrentClock(&manual);
    EXPECT_EQ(CurrentClock().UtcNow(), DateTime(2030, 1, 1));
    // Null brings back the default clock; this must happen before manual leaves its scope, or the
    // pointer dangles.
    SetCurrentClock(nullptr);
    EXPECT_NE(&CurrentClock(), &manual);
    const DateTime now = CurrentClock().UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GT(now.Year(), 2020);
    const double first = CurrentClock().MonotonicSeconds();
    EXPECT_GE(CurrentClock().MonotonicSeconds(), first);
}

}  // namespace
}  // namespace engine
