/*
 * Checks the seeded generator by properties and by fixed values: ranges and shapes are sampled
 * many times against their bounds, while one sequence is pinned number by number. Fixed seeds make
 * a run repeatable, so a change to how draws are consumed can also break the test that waits for a
 * rare value.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(RandomTest, IntegerRangesExcludeTheirMaximum) {
    struct Case {
        int min, max;
    };
    // A width of 1 leaves just the minimum, and INT_MIN to INT_MAX has a width that doesn't fit an
    // int.
    const Case cases[] = {{0, 1}, {-3, 3}, {0, 5}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    Random random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        bool sawMin = false;
        bool sawLast = false;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            sawMin |= value == c.min;
            sawLast |= value == c.max - 1;
        }
        // Widened first, as INT_MAX - INT_MIN overflows int. Only a narrow range can be expected
        // to show both ends in 2000 draws.
        if (static_cast<long long>(c.max) - c.min <= 6) {
            EXPECT_TRUE(sawMin);
            EXPECT_TRUE(sawLast);
        }
    }
}

TEST(RandomTest, EmptyOrReversedIntegerRangeGivesTheMinimum) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range yields its first argument, not the smaller one.
    EXPECT_EQ(random.Range(5, 3), 5);
}

TEST(RandomTest, FloatRangesReachBothEnds) {
    Random random(621);
    bool sawMin = false;
    bool sawMax = false;
    // Each end has a chance of 2^-24 per draw; this seed meets both within 400000 draws.
    for (int i = 0; i < 400000 && !(sawMin && sawMax); ++i) {
        const float value = random.Range(0.1f, 0.7f);
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.7f);
        sawMin |= value == 0.1f;
        sawMax |= value == 0.7f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    // Reversed float bounds don't collapse to the first argument as integers do; the draw may fall
    // anywhere between them.
    const float reversed = random.Range(1.0f, -1.0f);
    EXPECT_GE(reversed, -1.0f);
    EXPECT_LE(reversed, 1.0f);
}

TEST(RandomTest, SameSeedSameSequenceOnEveryPlatform) {
    Random a(42);
    Random b(42);
    Random other(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t next = a.NextUInt32();
        EXPECT_EQ(next, b.NextUInt32());
        // One difference in 100 draws is enough, so a chance match between the two seeds does no
        // harm.
        differs |= next != other.NextUInt32();
    }
    EXPECT_TRUE(differs);

    // Pinned values: saved games and replays depend on the generator never changing.
    // (xoshiro128** seeded through splitmix64, worked out separately.)
    Random pinned(12345);
    // The second round shows that InitState rewinds to the start of the sequence.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(pinned.NextUInt32(), 2314518269u);
        EXPECT_EQ(pinned.NextUInt32(), 2498321016u);
        EXPECT_EQ(pinned.NextUInt32(), 2055377852u);
        pinned.InitState(12345);
    }
}

TEST(RandomTest, GeometricSamplesStayInsideTheirShapes) {
    Random random(9);
    for (int i = 0; i < 1000; ++i) {
        const Vector2 circle = random.InsideUnitCircle();
        EXPECT_LE(circle.x * circle.x + circle.y * circle.y, 1.0f);
        const Vector3 ball = random.InsideUnitSphere();
        EXPECT_LE(ball.x * ball.x + ball.y * ball.y + ball.z * ball.z, 1.0f);
        const Vector3 surface = random.OnUnitSphere();
        // The length is subject to float rounding, hence the tolerance instead of an exact 1.
        EXPECT_NEAR(
            std::sqrt(surface.x * surface.x + surface.y * surface.y + surface.z * surface.z), 1.0f,
            1e-5f);
    }
}

TEST(RandomTest, GuidBytesCarryTheVersionFourMarks) {
    Random random(5);
    const auto guid = random.NextGuidBytes();
    // The high half of byte 6 holds version 4, and the top two bits of byte 8 hold the variant,
    // binary 10.
    EXPECT_EQ(guid[6] & 0xF0, 0x40);
    EXPECT_EQ(guid[8] & 0xC0, 0x80);
    EXPECT_NE(random.NextGuidBytes(), guid);
}

}  // namespace
}  // namespace engine
