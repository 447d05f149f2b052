#include "platform/math/animation_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/core/log.h"
#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

// The cubic Hermite between two keys, written out with the tangents scaled by the segment length.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    // Must not be zero, since the next line divides by it. Tangents are slopes per unit of time,
    // so the result multiplies them by dt to match s, which runs from 0 to 1.
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float h00 = 2 * s * s * s - 3 * s * s + 1;
    const float h10 = s * s * s - 2 * s * s + s;
    const float h01 = -2 * s * s * s + 3 * s * s;
    const float h11 = s * s * s - s * s;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// Evaluation as a plain binary search over the keys, every time: the answers the remembered
// segments must give, to the bit.
float SearchedValue(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return 0.0f;
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // A NaN key time can leave no key on one side.
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * (k0.outTangent * dt) + h01 * k1.value + h11 * (k1.inTangent * dt);
}

// Times a curve is asked about: on, around and between its keys, outside them, and odd ones.
std::vector<float> ProbeTimes(const std::vector<Keyframe>& keys, std::mt19937& random) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> times = {0.0f, -0.0f, inf, -inf, std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < keys.size(); ++i) {
        const float t = keys[i].time;
        times.insert(times.end(),
                     {t, -t, std::nextafter(t, inf), std::nextafter(t, -inf), t - 1, t + 1});
        if (i + 1 < keys.size()) times.push_back(t + (keys[i + 1].time - t) * 0.37f);
    }
    std::uniform_real_distribution<float> anywhere(-6.0f, 6.0f);
    for (int i = 0; i < 20; ++i) times.push_back(anywhere(random));
    return times;
}

TEST(AnimationCurveTest, RememberedSegmentsGiveTheSearchedBits) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Small pools, so keys share times, values cancel to signed zeros and tangents go infinite.
    const float timePool[] = {-2.0f, -0.5f, -0.0f, 0.0f, 0.25f, 1.0f, 1.0f, 3.0f, 5.5f, 1e-30f};
    const float valuePool[] = {0.0f, -0.0f, 1.0f, -1.0f, 2.5f, -3.0f, 1e20f, -1e-20f};
    const float tangentPool[] = {0.0f, -0.0f, 1.0f, -2.0f, 0.5f, inf, -inf, nan, 1e30f};
    std::mt19937 random(1234);
    auto pick = [&](const auto& pool) {
        return pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(random)];
    };
    for (int round = 0; round < 400; ++round) {
        std::vector<Keyframe> keys(std::uniform_int_distribution<size_t>(0, 7)(random));
        for (Keyframe& k : keys)
            k = Keyframe(pick(timePool), pick(valuePool), pick(tangentPool), pick(tangentPool));
        // Now and then an unusual key time: infinite or NaN.
        if (!keys.empty() && round % 10 == 0) keys[0].time = round % 20 == 0 ? -inf : nan;
        AnimationCurve curve(keys);
        for (int edit = 0; edit < 3; ++edit) {
            std::vector<float> times = ProbeTimes(curve.keys(), random);
            // In order both ways, then shuffled, each twice over: remembered segments get
            // asked the same time, the next segment, the one before, and far ones.
            std::vector<float> order = times;
            std::sort(order.begin(), order.end());
            order.insert(order.end(), order.rbegin(), order.rend());
            std::shuffle(times.begin(), times.end(), random);
            order.insert(order.end(), times.begin(), times.end());
            for (float t : order) {
                const float expected = SearchedValue(curve.keys(), t);
                ASSERT_TRUE(SameBitsOrBothNaN(curve.Evaluate(t), expected))
                    << "round " << round << " edit " << edit << " time " << t << ": "
                    << curve.Evaluate(t) << " vs " << expected;
            }
            // Edits must drop what was remembered about the old keys.
            if (edit == 0)
                curve.AddKey(Keyframe(pick(timePool) + 0.125f, pick(valuePool), pick(tangentPool),
                                      pick(tangentPool)));
            else if (curve.length() > 0)
                curve.MoveKey(curve.length() - 1,
                              Keyframe(pick(timePool) - 0.75f, pick(valuePool), 1.0f, -1.0f));
        }
    }
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutside) {
    const AnimationCurve flat{{0, 0, 0, 0}, {1, 1, 0, 0}};
    struct Case {
        float time, value;
    };
    // With flat tangents from 0 to 1 only h01 counts: at 0.25 it is 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625.
    const Case flatCases[] = {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {0, 0}, {1, 1},
                              {-1, 0},           {2, 1}};
    for (const Case& c : flatCases) EXPECT_FLOAT_EQ(flat.Evaluate(c.time), c.value) << c.time;

    // Segment of length 2: at s = 0.25, h00 = 0.84375, h10 = 0.140625, h01 = 0.15625,
    // h11 = -0.046875, tangents times 2: 0.84375*2 + 0.140625*6 + 0.15625*-1 + -0.046875*-8.
    const Keyframe a(1, 2, 99, 3);
    // The 99 in a and in b marks the tangents that the segment between them must not use.
    const Keyframe b(3, -1, -4, 99);
    const Keyframe c(4, 0, 0, 0);
    const AnimationCurve steep{c, a, b};  // given out of order
    EXPECT_FLOAT_EQ(steep.Evaluate(1.5f), 2.75f);
    for (float t : {1.2f, 2.0f, 2.9f}) EXPECT_NEAR(steep.Evaluate(t), Hermite(a, b, t), 1e-5f) << t;
    EXPECT_NEAR(steep.Evaluate(3.5f), Hermite(b, c, 3.5f), 1e-5f);  // uses b's out, c's in
    EXPECT_FLOAT_EQ(steep.Evaluate(0), 2.0f);
    EXPECT_FLOAT_EQ(steep.Evaluate(9), 0.0f);
    EXPECT_FLOAT_EQ(steep.keys()[0].time, 1.0f);
    EXPECT_FLOAT_EQ(steep.keys()[2].time, 4.0f);
}

TEST(AnimationCurveTest, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    const AnimationCurve single{{2, 7, 1, 1}};
    EXPECT_EQ(single.Evaluate(-5), 7.0f);
    EXPECT_EQ(single.Evaluate(2), 7.0f);
    EXPECT_EQ(single.Evaluate(50), 7.0f);

    // An infinite tangent makes a step rather than NaN.
    const float inf = std::numeric_limits<float>::infinity();
    // At 0.5 the plain formula would add 0.125 * inf and -0.125 * inf, which is NaN. The curve
    // holds the left value up to the next key instead.
    const AnimationCurve stepped{{0, 1, 0, inf}, {1, 5, inf, 0}};
    EXPECT_EQ(stepped.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(stepped.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(AnimationCurveTest, PresetCurves) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.3f), 0.6f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(1, 10, 3, 20);
    // A quarter of the way from 10 to 20: 10 + 10 * 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(1.5f), 11.5625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(2.0f), 15.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3.0f);
    // Both ends share one time, so there is no slope to compute; one key with the first value
    // remains.
    const AnimationCurve instant = AnimationCurve::Linear(1, 2, 1, 8);
    EXPECT_EQ(instant.length(), 1);
    EXPECT_EQ(instant.Evaluate(5), 2.0f);
}

TEST(AnimationCurveTest, EditingKeepsKeysSorted) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // AddKey returns the index where the key lands. A refused key gives -1 and leaves the old
    // value, as the reading of 3 below shows.
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 4), -1);  // time already taken
    EXPECT_EQ(curve.AddKey(Keyframe(-1, 9)), 0);
    EXPECT_EQ(curve.length(), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f);

    // Key 0 (time -1) moves to the end.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 6)), 3);
    EXPECT_FLOAT_EQ(curve.keys()[3].value, 6.0f);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0.0f);
    // Onto a taken time: the key keeps its old time but takes the new value.
    EXPECT_EQ(curve.MoveKey(3, Keyframe(0.5f, 8)), 3);
    EXPECT_FLOAT_EQ(curve.keys()[3].time, 2.0f);
    EXPECT_FLOAT_EQ(curve.keys()[3].value, 8.0f);

    LogCapture log;
    // An index beyond the four keys logs an error and leaves the curve as it was.
    EXPECT_EQ(curve.MoveKey(7, Keyframe(3, 3)), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MoveKey"));
    EXPECT_EQ(curve.length(), 4);
}

}  // namespace
}  // namespace engine
