/*
 * Checks the scalar helpers: rounding, integer conversion, angle arithmetic, repeating ranges,
 * interpolation, comparison and damped motion. Most tests are tables of inputs with exact or
 * nearly exact results, chosen around ties, range ends and sign changes. The damping tests differ
 * in that they feed each result and its velocity into the next call, as a frame loop would.
 */
#include "platform/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(MathfTest, RoundGoesHalfToEven) {
    struct Case {
        float value;
        float rounded;
    };
    // The values just below a half catch rounding done by adding 0.5 and taking the floor:
    // 0.49999997f + 0.5f already rounds to 1 in float. At 16777216, which is 2^24, a float can no
    // longer hold a fraction, so the value must come back unchanged.
    const Case cases[] = {{2.5f, 2.0f},       {3.5f, 4.0f},       {-2.5f, -2.0f},
                          {-3.5f, -4.0f},     {0.5f, 0.0f},       {1.5f, 2.0f},
                          {-0.5f, 0.0f},      {2.4999998f, 2.0f}, {2.6f, 3.0f},
                          {-2.6f, -3.0f},     {7.0f, 7.0f},       {16777216.0f, 16777216.0f},
                          {0.49999997f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
}

TEST(MathfTest, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.5f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
    // A plain cast of a float outside the int range is undefined in C++, so these conversions must
    // clamp to the int limits and map NaN to 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTest, AngleHelpersTakeTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180, so a half turn reads 180 from either side. A
    // target of 181 becomes 181 - 360 = -179.
    const Case cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                          {0, 180, 180}, {0, -180, 180}, {720, 10, 10}, {0, 540, 180},
                          {-45, 45, 90}, {180, 0, 180},  {0, 179, 179}, {0, 181, -179}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta)
            << c.current << " -> " << c.target;

    // The result is not wrapped back below 360: half of the 20 degree gap added to 350 gives 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 2.0f), 370.0f);  // t is clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // The step of 30 covers the whole gap of 20, so the target comes back as it was passed, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(MathfTest, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Negative times continue the same pattern. For t = -0.5 and length 2, Repeat gives -0.5 + 2 =
    // 1.5, while PingPong is on its way back down and gives 0.5.
    const Case cases[] = {
        {0, 2, 0, 0}, {1, 2, 1, 1},  {2, 2, 0, 2},           {3, 2, 1, 1},          {4, 2, 0, 0},
        {5, 2, 1, 1}, {-1, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f}, {7.5f, 2.5f, 0, 2.5f}, {-3, 3, 0, 3}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " / " << c.length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " / " << c.length;
    }
}

TEST(MathfTest, InterpolationAndStepping) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends leave no range to divide by, and the answer is then 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    // The curve is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 2.0f), 4.0f);

    struct Move {
        float current, target, maxDelta, result;
    };
    // A negative step moves away from the target, so 0 heading for 10 by -3 gives -3.
    const Move moves[] = {{0, 10, 3, 3}, {0, 10, 30, 10}, {0, -10, 3, -3},
                          {5, 5, 1, 5},  {0, 10, -3, -3}, {9, 10, 1, 10}};
    for (const Move& m : moves)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(m.current, m.target, m.maxDelta), m.result)
            << m.current << " -> " << m.target << " by " << m.maxDelta;
}

TEST(MathfTest, SignClampMinMaxAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // An empty list has no largest value, and 0 stands in for it.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);

    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative tolerance
    // Near zero a relative tolerance shrinks to nothing, so a tiny absolute one takes over. It
    // accepts 1e-44 but not 1e-30.
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-44f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // 150 steps of 0.02 make 3 seconds, ten times the smoothing time, which is enough to settle
    // within 1e-3. The velocity is updated by each call and must be carried into the next.
    for (int step = 0; step < 150; ++step) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // The speed limit caps each step.
    value = 0.0f;
    // Without this reset the new run would start with the velocity left from the first one.
    velocity = 0.0f;
    for (int step = 0; step < 20; ++step) {
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 0.02f);
        // At a limit of 5 per second a step of 0.02 may cover 0.1; the rest is slack for float
        // rounding.
        ASSERT_LE(next - value, 5.0f * 0.02f + 1e-4f);
        value = next;
    }

    // Angles go the short way round through 360.
    float angle = 350.0f;
    velocity = 0.0f;
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_GT(angle, 350.0f);
}

TEST(MathfTest, SmoothDampWithZeroDeltaTimeKeepsStateFinite) {
    // At the target in a paused frame the overshoot guard would divide 0 by 0.
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Away from the target a step of no time must keep the stored velocity as well as the value,
    // so that motion carries on at the same speed after the pause.
    velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
}

}  // namespace
}  // namespace engine
