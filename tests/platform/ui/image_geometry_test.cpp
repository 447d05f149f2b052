/*
 * Builds image meshes from plain geometry settings, without a scene, and measures the triangles
 * that come out. Filled shapes are judged by covered area, centroid and bounds, so the tests do
 * not depend on how a shape is split into triangles. Where the texture matters, single vertices
 * are checked for position and uv together. Aspect fitting is tested directly as a rectangle
 * calculation.
 */
#include "platform/ui/image_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// The bounds start inverted at huge values so that the first vertex replaces them. A mesh without
// vertices keeps them that way and has zero area.
struct MeshStats {
    float area = 0.0f;
    Vector2 min{1e9f, 1e9f};
    Vector2 max{-1e9f, -1e9f};
    Vector2 centroid;  // of the covered area
};

// Takes each triangle's area as half the absolute cross product, so winding does not matter, and
// weights its centre by that area to get the centroid. Overlapping triangles are counted twice, so
// a correct total also speaks against overlap.
MeshStats Measure(const VertexHelper& vh) {
    MeshStats s;
    const auto& v = vh.vertices();
    const auto& idx = vh.indices();
    Vector2 weighted;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector2 a = ToVector2(v[idx[i]].position), b = ToVector2(v[idx[i + 1]].position),
                      c = ToVector2(v[idx[i + 2]].position);
        const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        s.area += area;
        weighted += (a + b + c) / 3.0f * area;
    }
    for (const UIVertex& vertex : v) {
        s.min = Vector2::Min(s.min, ToVector2(vertex.position));
        s.max = Vector2::Max(s.max, ToVector2(vertex.position));
    }
    // An empty or degenerate mesh has no centroid; the check avoids dividing by zero.
    if (s.area > 0.0f) s.centroid = weighted / s.area;
    return s;
}

TEST(ImageGeometryTest, FilledImagesCoverTheirFillAmount) {
    // Origin picks the starting side or corner for the given method. For the bar from the right,
    // 0.3 of 5000 is 1500, covering x from 70 to 100 with its centre at 85.
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // An eighth of the clock expects 5000 / 8 = 625, half of one 50 x 25 quadrant. A true 45
        // degree cut from the centre would cover only 25 * 25 / 2 = 312.5, so the sweep has to
        // follow the rectangle's diagonal.
        float area;
        float centroidX;  // < 0: not checked
    };
    using F = FillMethod;
    // A 100 x 50 rectangle (5000): clock fills are measured on the rectangle's own proportions.
    const Case cases[] = {
        {"bar from the left", F::Horizontal, 0, true, 0.3f, 1500, 15},
        {"bar from the right", F::Horizontal, 1, true, 0.3f, 1500, 85},
        {"column from the top", F::Vertical, 1, true, 0.5f, 2500, 50},
        {"clock, an eighth", F::Radial360, 0, true, 0.125f, 625, -1},
        {"clock, a quarter clockwise from the bottom", F::Radial360, 0, true, 0.25f, 1250, 25},
        {"clock, a quarter the other way", F::Radial360, 0, false, 0.25f, 1250, 75},
        {"clock, three quarters", F::Radial360, 2, true, 0.75f, 3750, -1},
        {"clock, full", F::Radial360, 0, true, 1.0f, 5000, 50},
        {"half clock, half", F::Radial180, 0, true, 0.5f, 2500, 25},
        {"quarter clock, half", F::Radial90, 0, true, 0.5f, 2500, -1},
        {"quarter clock, full", F::Radial90, 2, false, 1.0f, 5000, 50},
        {"over-full clamps", F::Horizontal, 0, true, 1.5f, 5000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageGeometry g;
        g.rect = Rect(0, 0, 100, 50);
        g.type = ImageType::Filled;
        g.fillMethod = c.method;
        g.fillOrigin = c.origin;
        g.fillClockwise = c.clockwise;
        g.fillAmount = c.amount;
        VertexHelper vh;
        BuildImageMesh(g, vh);
        const MeshStats s = Measure(vh);
        EXPECT_NEAR(s.area, c.area, 0.5f);
        if (c.centroidX >= 0.0f) {
            EXPECT_NEAR(s.centroid.x, c.centroidX, 0.05f);
        }
        // The bounds include each vertex, even one that no triangle uses, so nothing may stick out
        // of the rectangle.
        EXPECT_GE(s.min.x, -1e-3f);
        EXPECT_LE(s.max.x, 100 + 1e-3f);
        EXPECT_GE(s.min.y, -1e-3f);
        EXPECT_LE(s.max.y, 50 + 1e-3f);
    }
}

TEST(ImageGeometryTest, EmptyFillDrawsNothingAndBarsCutTheirTexture) {
    auto sprite = Sprite::Create("ui/bar", {200, 100}, Rect(50, 0, 100, 100));
    ImageGeometry g;
    g.rect = Rect(0, 0, 100, 50);
    g.sprite = sprite.get();
    g.type = ImageType::Filled;
    g.fillMethod = FillMethod::Horizontal;
    g.fillAmount = 0.0f;
    VertexHelper vh;
    BuildImageMesh(g, vh);
    EXPECT_EQ(vh.currentVertCount(), 0);

    // The sprite takes pixels 50 to 150 of a 200 wide texture, so u runs from 0.25 to 0.75. Half a
    // fill has to stop at 0.5: the texture is cut, not squeezed.
    g.fillAmount = 0.5f;
    vh.Clear();
    BuildImageMesh(g, vh);
    ASSERT_EQ(vh.currentVertCount(), 4);
    EXPECT_FLOAT_EQ(vh.vertices()[0].uv.x, 0.25f);  // the sprite's left edge in its texture
    EXPECT_FLOAT_EQ(vh.vertices()[2].uv.x, 0.5f);   // half of the sprite's width
    EXPECT_FLOAT_EQ(vh.vertices()[2].position.x, 50);
}

TEST(ImageGeometryTest, ABarOfABorderedSpriteKeepsItsEnds) {
    auto sprite =
        Sprite::Create("ui/bar", {64, 24}, Rect(0, 0, 64, 24), {0.5f, 0.5f}, 100, {12, 12, 12, 12});
    ImageGeometry g;
    g.rect = Rect(0, 0, 400, 24);
    g.sprite = sprite.get();
    g.type = ImageType::Filled;
    g.fillMethod = FillMethod::Horizontal;
    g.fillAmount = 0.5f;
    VertexHelper vh;
    BuildImageMesh(g, vh);
    const MeshStats s = Measure(vh);
    EXPECT_NEAR(s.area, 200 * 24, 0.5f);
    EXPECT_NEAR(s.max.x, 200, 1e-3f);
    // The right end is the sprite's own border, 12 units wide, not a stretched part of it.
    bool endKept = false;
    // Position and uv must match on the same vertex: the border starts at 200 - 12 = 188 on screen
    // and at 64 - 12 = 52 pixels in the sprite.
    for (const UIVertex& v : vh.vertices())
        endKept = endKept || (std::fabs(v.position.x - 188) < 1e-3f &&
                              std::fabs(v.uv.x - 52.0f / 64.0f) < 1e-5f);
    EXPECT_TRUE(endKept);
}

TEST(ImageGeometryTest, KeptAspectShrinksOneAxisAroundThePivot) {
    struct Case {
        Vector2 sprite;
        Vector2 pivot;
        Rect expected;
    };
    const Case cases[] = {
        {{50, 50}, {0.5f, 0.5f}, Rect(50, 0, 100, 100)},
        {{50, 50}, {0, 0}, Rect(0, 0, 100, 100)},
        {{50, 50}, {1, 1}, Rect(100, 0, 100, 100)},
        {{100, 25}, {0.5f, 0.5f}, Rect(0, 25, 200, 50)},
        {{100, 25}, {0.5f, 0}, Rect(0, 0, 200, 50)},
    };
    // A square sprite in 200 x 100 becomes 100 x 100 and leaves 100 of spare width; the pivot's x
    // of 0.5 puts half of that on the left. A 100 x 25 sprite keeps the width, gets a height of
    // 200 / 4 = 50 and shares the spare 50 by the pivot's y.
    for (const Case& c : cases) {
        EXPECT_EQ(FitAspect(Rect(0, 0, 200, 100), c.pivot, c.sprite), c.expected);
    }
}

TEST(ImageGeometryTest, SlicedImagesKeepTheirBorders) {
    auto sprite = Sprite::Create("ui/panel", {100, 100}, Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100,
                                 {10, 10, 10, 10});
    ImageGeometry g;
    g.rect = Rect(0, 0, 200, 100);
    g.sprite = sprite.get();
    g.type = ImageType::Sliced;
    VertexHelper vh;
    BuildImageMesh(g, vh);
    // Nine cells of four vertices each; cells do not share vertices because the count would then
    // be lower.
    EXPECT_EQ(vh.currentVertCount(), 36);
    EXPECT_NEAR(Measure(vh).area, 20000, 1e-2f);
    // The second column starts one border in, with the texture one border in.
    EXPECT_FLOAT_EQ(vh.vertices()[4].position.x, 10);
    EXPECT_FLOAT_EQ(vh.vertices()[4].uv.x, 0.1f);

    g.fillCenter = false;
    vh.Clear();
    BuildImageMesh(g, vh);
    // With borders of 10 the centre is 180 x 80. Leaving it out removes 14400 of the 20000 and
    // keeps the frame.
    EXPECT_NEAR(Measure(vh).area, 20000 - 180 * 80, 1e-2f);
}

}  // namespace
