/*
 * Checks the easing functions that turn a tween's progress from 0 to 1 into a share of its path.
 * One table lists the eases with the sides on which they may leave that range, and the first test
 * samples each curve against it. The second test pins single points, which tells apart curves that
 * share the same ends and range. The last covers eases given as an AnimationCurve.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// The two flags are exact expectations, not permissions: a curve marked true must leave the range
// on that side, and one marked false must stay within it.
struct EaseCase {
    Ease ease;
    const char* name;
    bool dipsBelowZero;
    bool overshootsOne;
};

// An ease missing from this table is not covered by the range test, so a new one needs a row here.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", false, false},
    {Ease::InSine, "InSine", false, false},
    {Ease::OutSine, "OutSine", false, false},
    {Ease::InOutSine, "InOutSine", false, false},
    {Ease::InQuad, "InQuad", false, false},
    {Ease::OutQuad, "OutQuad", false, false},
    {Ease::InOutQuad, "InOutQuad", false, false},
    {Ease::InCubic, "InCubic", false, false},
    {Ease::OutCubic, "OutCubic", false, false},
    {Ease::InOutCubic, "InOutCubic", false, false},
    {Ease::InQuart, "InQuart", false, false},
    {Ease::OutQuart, "OutQuart", false, false},
    {Ease::InOutQuart, "InOutQuart", false, false},
    {Ease::InQuint, "InQuint", false, false},
    {Ease::OutQuint, "OutQuint", false, false},
    {Ease::InOutQuint, "InOutQuint", false, false},
    {Ease::InExpo, "InExpo", false, false},
    {Ease::OutExpo, "OutExpo", false, false},
    {Ease::InOutExpo, "InOutExpo", false, false},
    {Ease::InCirc, "InCirc", false, false},
    {Ease::OutCirc, "OutCirc", false, false},
    {Ease::InOutCirc, "InOutCirc", false, false},
    {Ease::InElastic, "InElastic", true, true},
    {Ease::OutElastic, "OutElastic", false, true},
    {Ease::InOutElastic, "InOutElastic", true, true},
    {Ease::InBack, "InBack", true, false},
    {Ease::OutBack, "OutBack", false, true},
    {Ease::InOutBack, "InOutBack", true, true},
    {Ease::InBounce, "InBounce", false, false},
    {Ease::OutBounce, "OutBounce", false, false},
    {Ease::InOutBounce, "InOutBounce", false, false},
};

}  // namespace

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndLeavesTheRangeOnlyWhenItShould) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, because a tween relies on them to start and finish on its
        // own values without a rounding error.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        // Starting from the two ends means that only samples outside the range from 0 to 1 move
        // these limits.
        float lowest = 0.0f;
        float highest = 1.0f;
        for (int i = 1; i < 1000; ++i) {
            const float v = EvaluateEase(c.ease, static_cast<float>(i) / 1000.0f);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // The margin of 0.0001 keeps a rounding error near an end from counting as a dip or an
        // overshoot.
        EXPECT_EQ(lowest < -1e-4f, c.dipsBelowZero) << "lowest " << lowest;
        EXPECT_EQ(highest > 1.0f + 1e-4f, c.overshootsOne) << "highest " << highest;
    }
}

TEST(EaseTest, KnownValuesOfTheClassicCurves) {
    struct Point {
        Ease ease;
        float t;
        float expected;
    };
    // Two of these traced by hand: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and InOutCirc at
    // 0.25 is (1 - sqrt(1 - 0.5^2)) / 2 = 0.0669873. Points off the middle matter for the InOut
    // curves, since they pass through 0.5 at half-way whatever their shape.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        // Overshoot 1.70158: 0.25 * (-1.35079 + 1.70158) + 1.
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 1e-5f) << static_cast<int>(p.ease);
}

// Progress is stretched over the time span of the keys. The ramp lasts from 0 to 2, so progress
// 0.5 reads it at time 1 and gives 0.5; used directly as a time it would give 0.25.
TEST(EaseTest, CurveEaseSpansTheCurvesKeysAndAnEmptyCurveIsLinear) {
    const AnimationCurve ramp = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_NEAR(EvaluateEase(ramp, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(ramp, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(AnimationCurve(), 0.4f), 0.4f, 1e-6f);
}
