/*
 * Converts dates to their stored ticks and kind and back, comparing both directions with known
 * values.
 */
#include <gtest/gtest.h>

#include "platform/nrbf/date_time_value.h"

namespace engine::nrbf {
namespace {

// Ticks as the framework wrote them for these dates.
TEST(NrbfDateTime, ConvertsWithTheFrameworksTicksAndKinds) {
    struct Case {
        DateTime date;
        DateTimeValue stored;
    };
    const Case table[] = {
        {DateTime(2024, 6, 8), {638534016000000000, 0}},
        {DateTime(2024, 6, 11, 13, 45, 30, DateTimeKind::Utc), {638537103300000000, 1}},
        {DateTime(2024, 6, 15, DateTimeKind::Local), {638540064000000000, 2}},
        {DateTime::MaxValue(), {DateTime::MaxTicks, 0}},
    };
    for (const Case& c : table) {
        // DateTime's ticks and kind are compared separately below, so that neither can be lost
        // unnoticed on the way back.
        EXPECT_EQ(ToStreamDateTime(c.date), c.stored) << c.stored.ticks;
        const DateTime back = FromStreamDateTime(c.stored);
        EXPECT_EQ(back.Ticks(), c.date.Ticks());
        EXPECT_EQ(back.Kind(), c.date.Kind());
    }
    // Kind 3 also reads as Local, though Local itself is written as 2.
    EXPECT_EQ(FromStreamDateTime({5, 3}).Kind(), DateTimeKind::Local);
}

}  // namespace
}  // namespace engine::nrbf
