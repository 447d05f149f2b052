/*
 * Drives the skid mark buffer directly and reads back its mesh arrays, without a bike or a
 * renderer. Each call adds a section to a ring and returns its slot, and the caller passes that
 * slot to the next call to continue the strip, or -1 to begin one. A section joined to an earlier
 * one fills the quad of its own slot. The tests follow a strip as it grows, the cases that break
 * or refuse a section, and the ring once it is full.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/bike/skidmark_strips.h"

namespace {

using engine::Vector3;
using Quendal::SkidMarkStrips;

const Vector3 kUp(0, 1, 0);
constexpr float kWidth = 0.5f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// A slot owns four vertices and six triangle indices, so slot 2 has vertices 8 to 11 and indices
// 12 to 17. The first two vertices repeat the edge of the previous section and the last two are
// the edge of the new one.
TEST(SkidMarkStrips, StripGrowsOneQuadPerSection) {
    SkidMarkStrips strips;
    const int first = strips.AddSkidMark(Vector3(0, 0, 0), kUp, 1.0f, -1, kWidth);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(strips.meshUpdated);  // a strip's first section has no quad
    const int second = strips.AddSkidMark(Vector3(0, 0, 0.5f), kUp, 1.0f, first, kWidth);
    const int third = strips.AddSkidMark(Vector3(0, 0, 1.0f), kUp, 0.5f, second, kWidth);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 2);
    EXPECT_TRUE(strips.meshUpdated);
    EXPECT_EQ(strips.section(2).LastIndex, 1);
    ExpectNear(strips.section(2).Pos, Vector3(0, 0.02f, 1.0f), "lifted off the ground");

    // Driving along +z, "left" of the strip is -x; the first quad has no area.
    ExpectNear(strips.vertices[4], Vector3(-0.25f, 0.02f, 0.5f), "first quad");
    ExpectNear(strips.vertices[6], Vector3(-0.25f, 0.02f, 0.5f), "first quad");
    ExpectNear(strips.vertices[8], Vector3(-0.25f, 0.02f, 0.5f), "second quad, back left");
    ExpectNear(strips.vertices[9], Vector3(0.25f, 0.02f, 0.5f), "second quad, back right");
    ExpectNear(strips.vertices[10], Vector3(-0.25f, 0.02f, 1.0f), "second quad, front left");
    ExpectNear(strips.vertices[11], Vector3(0.25f, 0.02f, 1.0f), "second quad, front right");
    const int expectedTriangles[] = {8, 10, 9, 10, 11, 9};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(strips.triangles[12 + i], expectedTriangles[i]);
    // Opacity belongs to the section, not the quad: the back edge has the alpha of section 1 and
    // the front edge that of section 2, 0.5 x 255 = 127.5 cut to 127. The mark fades in between.
    EXPECT_EQ(strips.colors[9].a, 255);
    EXPECT_EQ(strips.colors[10].a, 127);
    EXPECT_FLOAT_EQ(strips.uvs[11].x, 1.0f);
    EXPECT_FLOAT_EQ(strips.uvs[11].y, 1.0f);
    EXPECT_FLOAT_EQ(strips.tangents[10].x, -1.0f);
    EXPECT_FLOAT_EQ(strips.tangents[10].w, 1.0f);
}

TEST(SkidMarkStrips, TooCloseTooFarAndOutOfRange) {
    struct Case {
        const char* name;
        float nextZ;
        int lastIndex;
        int expectedReturn;  // -2: the next slot
        int expectedLastIndex;
    };
    // All cases start from one section at z = 0. Up to 0.75 the new section joins it, at 0.8 it
    // starts a strip of its own. The last two use a distance of 0.5 that would join, so the bad
    // index alone causes the break. -2 is used as the marker because -1 has a meaning of its own
    // as an index.
    const Case cases[] = {
        {"too close keeps the previous section", 0.2f, 0, 0, -1},
        {"within the strip", 0.75f, 0, -2, 0},
        {"too far breaks the strip", 0.8f, 0, -2, -1},
        {"past the ring counts as no previous", 0.5f, Quendal::MaxSkidMarks, -2, -1},
        {"below -1 counts as no previous", 0.5f, -7, -2, -1},
    };
    for (const auto& c : cases) {
        SkidMarkStrips strips;
        strips.AddSkidMark(Vector3(0, 0, 0), kUp, 1.0f, -1, kWidth);
        // Has to be read before the call, which moves the index on when it adds a section.
        const int next = strips.markIndex();
        const int got = strips.AddSkidMark(Vector3(0, 0, c.nextZ), kUp, 1.0f, c.lastIndex, kWidth);
        if (c.expectedReturn == -2) {
            EXPECT_EQ(got, next) << c.name;
            EXPECT_EQ(strips.section(got).LastIndex, c.expectedLastIndex) << c.name;
            // The strips are new in each case, so the flag can only come from this call: a section
            // without a predecessor draws nothing.
            EXPECT_EQ(strips.meshUpdated, c.expectedLastIndex != -1) << c.name;
        } else {
            EXPECT_EQ(got, c.expectedReturn) << c.name;
            EXPECT_EQ(strips.markIndex(), next) << c.name;
        }
    }
}

TEST(SkidMarkStrips, OpacityBecomesAlphaAndClearAddsNothing) {
    struct Case {
        float opacity;
        int alpha;  // -1: nothing added
    };
    // Alpha is opacity x 255, capped at 255 and cut to a whole number. 0.9 / 255 thus becomes 0,
    // and a section that cannot be seen must not use up a slot. NaN is refused in the same way.
    const Case cases[] = {{1.0f, 255}, {2.0f, 255},
                          {0.5f, 127}, {0.9f / 255.0f, -1},
                          {-0.1f, -1}, {std::numeric_limits<float>::quiet_NaN(), -1}};
    for (const auto& c : cases) {
        SkidMarkStrips strips;
        const int got = strips.AddSkidMark(Vector3(0, 0, 0), kUp, c.opacity, -1, kWidth);
        if (c.alpha < 0) {
            EXPECT_EQ(got, -1) << c.opacity;
            EXPECT_EQ(strips.markIndex(), 0) << c.opacity;
        } else {
            EXPECT_EQ(strips.section(got).Colour.a, c.alpha) << c.opacity;
        }
    }
    // The overload that takes a colour also refuses an alpha of 0.
    SkidMarkStrips strips;
    EXPECT_EQ(strips.AddSkidMark(Vector3(0, 0, 0), kUp, engine::Color32(0, 0, 0, 0), -1, kWidth),
              -1);
}

TEST(SkidMarkStrips, FullRingOverwritesTheOldestSlot) {
    SkidMarkStrips strips;
    int last = -1;
    // Steps of 0.5 stay within the joining distance, so the whole ring is one strip.
    for (int i = 0; i < Quendal::MaxSkidMarks; ++i)
        last = strips.AddSkidMark(Vector3(0, 0, 0.5f * i), kUp, 1.0f, last, kWidth);
    EXPECT_EQ(last, Quendal::MaxSkidMarks - 1);
    EXPECT_EQ(strips.markIndex(), 0);
    const float z = 0.5f * Quendal::MaxSkidMarks;
    const int wrapped = strips.AddSkidMark(Vector3(0, 0, z), kUp, 1.0f, last, kWidth);
    EXPECT_EQ(wrapped, 0);
    // The link may point from slot 0 to the highest slot, so a previous index need not be smaller
    // than its own.
    EXPECT_EQ(strips.section(0).LastIndex, Quendal::MaxSkidMarks - 1);
    // Vertex 2 is the front left corner of slot 0. As the start of the strip that slot had no
    // quad, so the position can only come from the overwriting section.
    ExpectNear(strips.vertices[2], Vector3(-0.25f, 0.02f, z), "slot 0 redrawn at the new end");
}

}  // namespace
