/*
 * Exercises calendar dates and time spans, mostly through tables whose rows are built first and
 * then compared in a loop. Both types count ticks, 10,000 to the millisecond. Out-of-range dates
 * clamp and log an error, while spans saturate at their limits. Conversions between local time and
 * UTC read a replaceable offset source, which a test must clear again.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace engine {
namespace {

struct CalendarCase {
    DateTime date;
    int year, month, day, dayOfYear;
    DayOfWeek dayOfWeek;
};

TEST(DateTimeTest, CalendarFieldsFollowTheGregorianLeapRules) {
    // Day 60 is 1 March in 1900 but 29 February in 2024: 31 + 28 + 1 against 31 + 29.
    const CalendarCase cases[] = {
        {DateTime(1, 1, 1), 1, 1, 1, 1, DayOfWeek::Monday},
        {DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},  // 1900 is not leap
        {DateTime(2000, 12, 31), 2000, 12, 31, 366, DayOfWeek::Sunday},
        {DateTime(2023, 12, 31), 2023, 12, 31, 365, DayOfWeek::Sunday},
        {DateTime(2024, 2, 29), 2024, 2, 29, 60, DayOfWeek::Thursday},
        {DateTime(2024, 6, 8), 2024, 6, 8, 160, DayOfWeek::Saturday},
        {DateTime(9999, 12, 31), 9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        EXPECT_EQ(c.date.Year(), c.year);
        EXPECT_EQ(c.date.Month(), c.month);
        EXPECT_EQ(c.date.Day(), c.day);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
    }
}

TEST(DateTimeTest, AddingCrossesMonthsYearsAndRoundsToTheMillisecond) {
    struct Case {
        DateTime actual, expected;
    };
    const DateTime noon(2024, 3, 1, 12, 0, 0);
    // Fractions are allowed: half a day after midnight is noon, and 12.5 hours before noon on 1
    // March 2024 is 23:30 on 29 February. 0.0015 seconds is 1.5 ms and becomes 2 ms, so the
    // negative one lands on 11:59:59.998.
    const Case cases[] = {
        {DateTime(2024, 1, 31).AddDays(1), DateTime(2024, 2, 1)},
        {DateTime(2023, 12, 31).AddDays(1), DateTime(2024, 1, 1)},
        {DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29)},
        {DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1)},
        {DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29)},
        {DateTime(2024, 1, 1).AddDays(366), DateTime(2025, 1, 1)},
        {DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0)},
        {noon.AddHours(-12.5), DateTime(2024, 2, 29, 23, 30, 0)},
        {noon.AddMinutes(90), DateTime(2024, 3, 1, 13, 30, 0)},
        // Whole milliseconds, halves away from zero; sub-millisecond parts vanish.
        {noon.AddSeconds(0.0015), DateTime(2024, 3, 1, 12, 0, 0, 2)},
        {noon.AddSeconds(-0.0015), DateTime(2024, 3, 1, 11, 59, 59, 998)},
        {noon.AddSeconds(0.0004), noon},
        {noon.AddTicks(1), DateTime(noon.Ticks() + 1)},
        {noon.Add(TimeSpan(1, 2, 3)), DateTime(2024, 3, 1, 13, 2, 3)},
        {noon - TimeSpan::FromDays(1), DateTime(2024, 2, 29, 12, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual.Ticks(), c.expected.Ticks()) << c.actual.ToString();
}

TEST(DateTimeTest, DatePartAndArithmeticKeepTheKind) {
    const DateTime utc(2024, 6, 8, 13, 5, 9, 123, DateTimeKind::Utc);
    // The kind is checked separately, because equality between dates would not notice that it was
    // lost.
    EXPECT_EQ(utc.Date().Ticks(), DateTime(2024, 6, 8).Ticks());
    EXPECT_EQ(utc.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.AddDays(3).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Local).AddHours(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.TimeOfDay(), TimeSpan(0, 13, 5, 9, 123));
    EXPECT_EQ(utc.Hour(), 13);
    EXPECT_EQ(utc.Minute(), 5);
    EXPECT_EQ(utc.Second(), 9);
    EXPECT_EQ(utc.Millisecond(), 123);
}

TEST(DateTimeTest, ComparisonsAndDifferencesIgnoreTheKind) {
    const DateTime utc(2024, 6, 8, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 6, 8, 0, 0, 0, DateTimeKind::Local);
    // Same clock reading, different kind: the two are equal although as instants they may lie
    // hours apart. Convert both to one kind before comparing across kinds.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_EQ(DateTime(2024, 6, 11) - DateTime(2024, 6, 8), TimeSpan::FromDays(3));
    EXPECT_EQ(DateTime(2024, 6, 8) - DateTime(2024, 6, 11), TimeSpan::FromDays(-3));
}

TEST(DateTimeTest, InvalidFieldsAndOverflowClampWithALogLine) {
    LogCapture log;
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 13, 1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1, 24, 0, 0), DateTime::MinValue());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "invalid date"));
    // Drops the lines of the invalid dates, so the last check can only be met by the arithmetic
    // below.
    log.Clear();
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    // 1e300 days fits no integer tick count, so the range has to be checked before converting from
    // double; the sign picks the end to clamp to.
    EXPECT_EQ(DateTime::MinValue().AddDays(1e300), DateTime::MaxValue());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
}

TEST(DateTimeTest, ConversionsUseTheInjectedZone) {
    // A fixed +2 hours for any date makes the result independent of the machine's own zone.
    SetUtcOffsetSource([](const DateTime&) { return TimeSpan(2, 0, 0); });
    const DateTime utc(2024, 6, 8, 10, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 12);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified counts as UTC going to local, and as local going to UTC.
    EXPECT_EQ(DateTime(2024, 6, 8, 10, 0, 0).ToLocalTime().Hour(), 12);
    // Read as local, 10:00 at +2 is 08:00 UTC.
    EXPECT_EQ(DateTime(2024, 6, 8, 10, 0, 0).ToUniversalTime().Hour(), 8);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // An empty function removes the fixed offset, so later tests don't inherit it.
    SetUtcOffsetSource({});
}

TEST(DateTimeTest, TextForLogsIsSortable) {
    // Fixed-width fields, largest unit first, make text order match time order. Seven decimals are
    // enough to show single ticks.
    EXPECT_EQ(DateTime(2024, 6, 8, 13, 5, 9, 123, DateTimeKind::Utc).ToString(),
              "2024-06-08T13:05:09.1230000Z");
    EXPECT_EQ(DateTime(1, 1, 1).ToString(), "0001-01-01T00:00:00.0000000");
}

TEST(TimeSpanTest, ComponentsTruncateWhileTotalsKeepFractions) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
        double totalHours, totalSeconds;
    };
    // Components truncate toward zero and share the sign: -90 seconds is -1 minute and -30
    // seconds. Oversized inputs carry: 25 h 61 min 61 s is 93,721 s, or 1 day, 2 h, 2 min and 1 s.
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5, 26.051112500000002, 93784.005},
        {TimeSpan::FromSeconds(-90), 0, 0, -1, -30, 0, -0.025, -90.0},
        {TimeSpan(25, 61, 61), 1, 2, 2, 1, 0, 26.033611111111111, 93721.0},
        {TimeSpan::FromDays(1.5), 1, 12, 0, 0, 0, 36.0, 129600.0},
        {TimeSpan::Zero(), 0, 0, 0, 0, 0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span.ToString());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
        EXPECT_DOUBLE_EQ(c.span.TotalHours(), c.totalHours);
        EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds);
        EXPECT_DOUBLE_EQ(c.span.TotalMinutes(), c.totalSeconds / 60);
        EXPECT_DOUBLE_EQ(c.span.TotalDays(), c.totalHours / 24);
    }
}

TEST(TimeSpanTest, FromDoublesRoundToWholeMillisecondsAwayFromZero) {
    // Half a millisecond rounds out to a whole one, 10,000 ticks, on either side of zero; 0.4999
    // drops to none.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 10'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -10'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4999).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 3).Ticks(), 333 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMinutes(10), TimeSpan(0, 10, 0));
    EXPECT_EQ(TimeSpan::FromHours(-1.5), TimeSpan(-1, -30, 0));
}

TEST(TimeSpanTest, ArithmeticSaturatesAndPrintsLikeTheConstantFormat) {
    EXPECT_EQ(TimeSpan(0, 9, 0) - TimeSpan(0, 0, 1), TimeSpan(0, 8, 59));
    // TimeSpan(1) is a single tick, enough to pass either limit; the result stays at the limit
    // instead of wrapping.
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan(-3).Duration(), TimeSpan(3));
    // A day count and a fraction are printed when present; the -90 minute span has neither and
    // gets one leading minus for the whole text.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromMinutes(-90).ToString(), "-01:30:00");
}

}  // namespace
}  // namespace engine
