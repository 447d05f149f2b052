#include "game/race/display/event_countdown.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

void ExpectColor(const Color& expected, const Color& actual, float tolerance = 0.01f) {
    EXPECT_NEAR(expected.r, actual.r, tolerance);
    EXPECT_NEAR(expected.g, actual.g, tolerance);
    EXPECT_NEAR(expected.b, actual.b, tolerance);
    EXPECT_FLOAT_EQ(1.0f, actual.a);
}

const Color kGreen{0.2f, 1.0f, 0.2f, 1.0f};
const Color kYellow{1.0f, 1.0f, 0.2f, 1.0f};
const Color kRed{1.0f, 0.2f, 0.2f, 1.0f};

TEST(EventCountdownTest, MiddleColourAtHalfTimeBlinkInTheLastFiveSecondsEndColourAfter) {
    EventCountdown countdown{kGreen, kYellow, kRed};
    constexpr float kStep = 0.02f;
    EventCountdown::Look look;
    int step = 0;
    for (; step < 1500; ++step) look = countdown.Step(kStep);  // 30 s
    ExpectColor(kYellow, look.color);
    EXPECT_FALSE(look.visible.has_value());

    // From 55 s on: 0.15 s on, 0.15 s off.
    std::vector<std::pair<int, bool>> changes;
    for (; step < 3000; ++step) {
        look = countdown.Step(kStep);
        if (look.visible) changes.emplace_back(step + 1, *look.visible);
    }
    ASSERT_FALSE(changes.empty());
    // First shown 0.16 s after 55 s, give or take the step the float clock passes 55 in.
    EXPECT_NEAR(2750 + 8, changes.front().first, 1);
    EXPECT_TRUE(changes.front().second);
    int hides = 0;
    for (size_t i = 1; i < changes.size(); ++i)
        if (!changes[i].second) {
            ++hides;
            EXPECT_TRUE(changes[i - 1].second);
        }
    EXPECT_GE(hides, 15);
    ExpectColor(kRed, look.color, 0.02f);
    // At 60 s and after: the end colour, and nothing blinks any more.
    look = countdown.Step(kStep);
    ExpectColor(kRed, look.color, 0.0001f);
    EXPECT_FALSE(look.visible.has_value());
}

TEST(EventCountdownTest, HueBlendsTheShortWayRoundAndKeepsSaturationAndValueUp) {
    // Red (hue 0) to magenta (5/6) goes through pink, not through green and blue.
    const Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
    const Color half = EventCountdown::LerpRGB(kRed, magenta, 0.5f);
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(half, h, s, v);
    EXPECT_NEAR(11.0f / 12.0f, h, 0.01f);
    // A dark grey start is lifted to value 0.5; t is limited to 0 .. 1.
    const Color dark = EventCountdown::LerpRGB({0.1f, 0.1f, 0.1f, 0.3f}, kRed, -1.0f);
    Color::RGBToHSV(dark, h, s, v);
    EXPECT_NEAR(0.5f, v, 0.001f);
    EXPECT_NEAR(0.5f, s, 0.001f);
    EXPECT_FLOAT_EQ(1.0f, dark.a);
}

}  // namespace
