#include "desktop/gl_lights.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Bounds;
using engine::LightDraw;
using engine::LightType;
using engine::Vector3;

namespace {

LightDraw Local(LightType type, float x, float range) {
    LightDraw light;
    light.type = type;
    light.position = {x, 0, 0};
    light.direction = {0, 0, 1};
    light.color = {1, 1, 1, 1};
    light.range = range;
    light.spotAngle = 60.0f;
    return light;
}

TEST(GlLightSetTest, ChoosesTheLightsWhoseReachIsNearestAndCullsThemPerMesh) {
    std::vector<LightDraw> lights;
    LightDraw sun;
    sun.direction = {0, -1, 0};
    sun.color = {1, 0.9f, 0.8f, 1};
    for (int i = 0; i < 5; ++i) lights.push_back(sun);  // one more than the shader takes
    // Twenty lamps along x at 10, 20, ... m, range 4, and one wide light far away whose reach
    // still covers the camera: it counts as the nearest.
    for (int i = 20; i >= 1; --i) lights.push_back(Local(LightType::Point, 10.0f * i, 4.0f));
    lights.push_back(Local(LightType::Spot, 500.0f, 600.0f));
    lights.push_back(Local(LightType::Point, 15.0f, 0.0f));  // no reach: never chosen

    GlLightSet set;
    set.Choose(lights, Vector3::zero());
    EXPECT_EQ(GlLightSet::kMaxDirectional, set.directionalCount);
    EXPECT_FLOAT_EQ(-1.0f, set.directionalDirection[1]);
    ASSERT_EQ(GlLightSet::kMaxLocal, set.localCount);
    EXPECT_FLOAT_EQ(500.0f, set.localPosition[0]);
    for (int i = 1; i < set.localCount; ++i)
        EXPECT_FLOAT_EQ(10.0f * static_cast<float>(i), set.localPosition[i * 4]) << i;
    EXPECT_FLOAT_EQ(1.0f / 16.0f, set.localPosition[4 + 3]);
    // The cone term of a light's pixels as the shader finds it, for a pixel the light reaches
    // travelling along `ray`.
    auto cone = [&](int light, const Vector3& ray) {
        const float* d = set.localDirection + light * 4;
        return -(ray.x * d[0] + ray.y * d[1] + ray.z * d[2]) + d[3];
    };
    EXPECT_FLOAT_EQ(1.0f, cone(1, {0, 0, 1})) << "a point light shines every way";
    EXPECT_FLOAT_EQ(1.0f, cone(1, {0, 1, 0}));
    const float half = 30.0f * 3.14159265f / 180.0f;
    EXPECT_NEAR(0.0f, cone(0, {std::sin(half), 0, std::cos(half)}), 1e-4f) << "the cone's edge";
    EXPECT_GE(cone(0, {0, 0, 1}), 1.0f) << "a spot's soft edge is narrower than its cone";
    EXPECT_LT(cone(0, {0, 0, -1}), 0.0f) << "behind it";

    const struct {
        Bounds box;
        std::vector<int> lights;
    } meshes[] = {
        {Bounds({25, 0, 0}, {2, 2, 2}), {0}},     // between lamps: only the wide one
        {Bounds({22, 0, 0}, {2, 2, 2}), {0, 2}},  // touching the lamp at 20 m
        {Bounds({30, 3, 0}, {1, 1, 1}), {0, 3}},  // above the lamp at 30 m
        {Bounds({50, 0, 0}, {100, 2, 2}), {0, 1, 2, 3, 4, 5, 6, 7}},  // the road: at most eight
    };
    for (const auto& mesh : meshes) {
        int out[GlLightSet::kMaxLocalPerDraw];
        const int count = set.Touching(mesh.box, out);
        EXPECT_EQ(mesh.lights, std::vector<int>(out, out + count)) << mesh.box.center.x;
    }

    set.Choose({}, Vector3::zero());
    EXPECT_EQ(0, set.directionalCount);
    EXPECT_EQ(0, set.localCount);
}

TEST(GlLightSetTest, ASpotReachesOnlyBoxesInsideItsConeAndAPointLightEveryBoxInReach) {
    // A spot at the origin shining along +z, 60 degrees wide, 20 m; a point lamp at x = 30.
    LightDraw spot = Local(LightType::Spot, 0.0f, 20.0f);
    LightDraw lamp = Local(LightType::Point, 30.0f, 5.0f);
    GlLightSet set;
    set.Choose({spot, lamp}, Vector3::zero());
    ASSERT_EQ(2, set.localCount);
    const int both[] = {0, 1};
    const struct {
        Bounds box;
        std::vector<int> lights;
    } boxes[] = {
        {Bounds({0, 0, 10}, {1, 1, 1}), {0}},                  // on the axis
        {Bounds({0, 0, -10}, {1, 1, 1}), {}},                  // behind the lamp
        {Bounds({10, 0, 5}, {1, 1, 1}), {}},                   // 63 degrees off the axis
        {Bounds({10, 0, 5}, {12, 1, 12}), {0}},                // the same, wide enough to reach in
        {Bounds({4.85f, 0, 8.75f}, {0.2f, 0.2f, 0.2f}), {0}},  // 29 degrees off: just inside
        {Bounds({5.45f, 0, 8.39f}, {0.2f, 0.2f, 0.2f}), {}},   // 33 degrees off: just outside
        {Bounds({0, 0, 0.2f}, {1, 1, 1}), {0}},                // round the lamp itself
        {Bounds({0, 0, 25}, {1, 1, 1}), {}},                   // on the axis, out of reach
        {Bounds({28, 0, 2}, {1, 1, 1}), {1}},                  // by the point lamp, behind the spot
        {Bounds({15, 0, 20}, {40, 2, 40}), {0, 1}},            // a road under both
    };
    for (const auto& box : boxes) {
        int out[GlLightSet::kMaxLocalPerDraw];
        const int count = set.Reaching(box.box, both, 2, out);
        EXPECT_EQ(box.lights, std::vector<int>(out, out + count))
            << box.box.center.x << ", " << box.box.center.z;
    }
    // Only the candidates given are looked at.
    int out[GlLightSet::kMaxLocalPerDraw];
    const int one[] = {1};
    EXPECT_EQ(0, set.Reaching(Bounds({0, 0, 10}, {1, 1, 1}), one, 1, out));
}

}  // namespace

// The shader sums every directional slot, so a slot a view does not use must be black, even
// after a view that used it.
TEST(GlLightSetTest, DirectionalSlotsAViewLeavesUnusedAreBlack) {
    LightDraw sun;
    sun.direction = {0, -1, 0};
    sun.color = {1, 0.9f, 0.8f, 1};
    GlLightSet set;
    set.Choose({sun, sun, sun}, Vector3::zero());
    set.Choose({sun}, Vector3::zero());
    EXPECT_EQ(1, set.directionalCount);
    EXPECT_FLOAT_EQ(0.9f, set.directionalColor[1]);
    for (int i = 3; i < GlLightSet::kMaxDirectional * 3; ++i)
        EXPECT_EQ(0.0f, set.directionalColor[i]) << i;
}
