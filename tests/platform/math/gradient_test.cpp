/*
 * Checks how a gradient turns a time into a colour in its blending and fixed modes, and what it
 * returns when keys are missing. Each test sets the keys on a fresh gradient and then evaluates
 * it. Colour keys and alpha keys are separate lists with their own times, and the expected values
 * combine both.
 */
#include "platform/math/gradient.h"

#include <gtest/gtest.h>

#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

TEST(GradientTest, DefaultIsOpaqueWhite) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

TEST(GradientTest, BlendInterpolatesAndHoldsOutsideTheKeys) {
    Gradient gradient;
    // Given out of order on purpose.
    gradient.SetKeys({{Color::green(), 0.75f}, {Color::red(), 0.25f}}, {{0, 1}, {1, 0}});
    struct Case {
        float time;
        Color color;
    };
    // At 0.5 the colour is halfway between the keys at 0.25 and 0.75, while alpha has fallen
    // halfway from 1 at 0 to 0 at 1. At 0.1 the colour is still held at red but alpha already
    // reads 0.9.
    const Case cases[] = {{-1, {1, 0, 0, 1}},        {0.1f, {1, 0, 0, 0.9f}},
                          {0.25f, {1, 0, 0, 0.75f}}, {0.5f, {0.5f, 0.5f, 0, 0.5f}},
                          {0.9f, {0, 1, 0, 0.1f}},   {2, {0, 1, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_TRUE(NearColor(c.color, gradient.Evaluate(c.time))) << c.time;
}

TEST(GradientTest, FixedTakesTheNextKey) {
    Gradient gradient;
    gradient.mode = GradientMode::Fixed;
    gradient.SetKeys({{Color::red(), 0.3f}, {Color::green(), 0.6f}, {Color::blue(), 0.8f}},
                     {{1, 0}, {0.5f, 0.5f}, {1, 1}});
    struct Case {
        float time;
        Color color;
    };
    // A key still applies at its own time, so 0.3 gives red and 0.31 gives green. Past the last
    // key its value is held.
    const Case cases[] = {{0.1f, {1, 0, 0, 0.5f}},  {0.3f, {1, 0, 0, 0.5f}},
                          {0.31f, {0, 1, 0, 0.5f}}, {0.5f, {0, 1, 0, 0.5f}},
                          {0.7f, {0, 0, 1, 1}},     {1, {0, 0, 1, 1}}};
    for (const Case& c : cases)
        EXPECT_TRUE(NearColor(c.color, gradient.Evaluate(c.time))) << c.time;
}

TEST(GradientTest, MissingKeysFallBackToOpaqueWhite) {
    Gradient gradient;
    gradient.SetKeys({}, {});
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::white());
    // The two lists fall back separately: the colour comes from the one key and the missing alpha
    // counts as 1.
    gradient.SetKeys({{Color::red(), 0}}, {});
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::red());
}

}  // namespace
}  // namespace engine
