/*
 * Pins down how colours convert between RGB, HSV and 8-bit channels, and how they interpolate,
 * multiply and compare. Each test is independent and walks a table of inputs or a short run of
 * calls, with no state carried from one test to the next. Results that pass through floating-point
 * conversion are compared with NearColor or EXPECT_NEAR, the others with EXPECT_EQ, which uses the
 * colour's own tolerant equality.
 */
#include "platform/math/color.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

TEST(ColorTest, RgbToHsvKnownValues) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, not degrees. For {1, 0, 0.5} red is the largest channel,
    // so the hue is (0 - 0.5) / 6 = -1/12, which wraps to 11/12. For {0.2, 0.4, 0.1} the spread is
    // 0.3, so saturation is 0.3 / 0.4 = 0.75.
    const Case cases[] = {{Color::red(), 0, 1, 1},
                          {Color::green(), 1.0f / 3.0f, 1, 1},
                          {Color::blue(), 2.0f / 3.0f, 1, 1},
                          {Color::magenta(), 5.0f / 6.0f, 1, 1},
                          {Color::gray(), 0, 0, 0.5f},
                          {Color::black(), 0, 0, 0},
                          {{1, 0, 0.5f}, 11.0f / 12.0f, 1, 1},
                          {{0.2f, 0.4f, 0.1f}, 0.2777778f, 0.75f, 0.4f}};
    for (const Case& c : cases) {
        // No valid result is -1, so an output that is left unwritten fails the check.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << ::testing::PrintToString(c.rgb);
        EXPECT_NEAR(s, c.s, 1e-5f) << ::testing::PrintToString(c.rgb);
        EXPECT_NEAR(v, c.v, 1e-5f) << ::testing::PrintToString(c.rgb);
    }
}

TEST(ColorTest, HsvRoundTrip) {
    const Color colors[] = {Color::red(),       Color::green(),     Color::blue(),
                            Color::yellow(),    Color::cyan(),      Color::magenta(),
                            Color::gray(),      Color::white(),     Color::black(),
                            {0.2f, 0.4f, 0.6f}, {0.9f, 0.1f, 0.3f}, {0.05f, 0.8f, 0.75f},
                            {0.5f, 0.5f, 0.2f}};
    for (const Color& rgb : colors) {
        float h, s, v;
        Color::RGBToHSV(rgb, h, s, v);
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
        EXPECT_TRUE(NearColor(rgb, Color::HSVToRGB(h, s, v), 1e-5f));
    }
}

TEST(ColorTest, HsvToRgbWrapsHueAndClampsWithoutHdr) {
    EXPECT_TRUE(NearColor(Color::red(), Color::HSVToRGB(1.0f, 1, 1)));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0.25f, 0.5f, 0.8f), Color::HSVToRGB(1.25f, 0.5f, 0.8f)));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0.75f, 0.5f, 0.8f), Color::HSVToRGB(-0.25f, 0.5f, 0.8f)));
    // By default value may exceed 1 and the channels follow it; passing false as the last argument
    // caps them at 1.
    EXPECT_TRUE(NearColor(Color(2, 0, 0), Color::HSVToRGB(0, 1, 2)));
    EXPECT_TRUE(NearColor(Color(1, 0, 0), Color::HSVToRGB(0, 1, 2, false)));
    EXPECT_TRUE(NearColor(Color(1, 1, 1), Color::HSVToRGB(0.3f, 0, 3, false)));
    // A NaN hue selects no sector of the colour wheel, so just the alpha is checked.
    const Color nanHue = Color::HSVToRGB(std::nanf(""), 1, 1);
    EXPECT_EQ(nanHue.a, 1.0f);
}

TEST(ColorTest, Color32ConversionRoundsHalfToEvenAndClamps) {
    struct Case {
        float channel;
        uint8_t byte;
    };
    // The .5 cases land exactly on halves after the multiply by 255.
    const Case cases[] = {
        {0, 0},      {1, 255}, {0.5f / 255.0f, 0}, {1.5f / 255.0f, 2}, {2.5f / 255.0f, 2},
        {0.5f, 128}, {-1, 0},  {2, 255},           {std::nanf(""), 0}};
    // 0.5 * 255 is 127.5 and goes to the even 128, while 2.5 goes down to 2. NaN has to end up as
    // 0.
    for (const Case& c : cases)
        EXPECT_EQ(ToColor32(Color(c.channel, 0, 0, 1)).r, c.byte) << c.channel;
    EXPECT_EQ(ToColor32(Color(0.2f, 0.4f, 0.6f, 0.8f)), Color32(51, 102, 153, 204));
    EXPECT_TRUE(NearColor(Color(0.2f, 0.4f, 0.6f, 1), ToColor(Color32(51, 102, 153, 255))));
}

TEST(ColorTest, ArithmeticAndLerp) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Extrapolating to t = 2 doubles the 0.5 channels to 1, while alpha is 1 at both ends and
    // stays there.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::gray(), 2), Color::white());
    EXPECT_EQ(Color(1, 0.5f, 0.2f) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.1f, 0.5f));
    EXPECT_TRUE(Color(1, 1, 1) == Color(1, 1, 1.000005f));
    EXPECT_TRUE(Color(1, 1, 1) != Color(1, 1, 1.00002f));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

}  // namespace
}  // namespace engine
