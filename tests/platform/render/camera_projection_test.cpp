/*
 * Checks the conversions between world, screen and viewport points, the rays through pixels, the
 * clip matrices and the frustum built from them. Each test fills a plain CameraProjection through
 * At and needs no scene or runtime. Expected values come from the geometry of a 60 degree view,
 * from a round trip, or from a second route to the same answer, as when the matrices are held
 * against the viewport conversion.
 */
#include "platform/render/camera_projection.h"

#include <gtest/gtest.h>

#include "platform/math/vector4.h"
#include "tests/platform/math/math_test_support.h"

using namespace engine;

namespace {

// 1280x720, 60 degrees: at 10 m the half-height is 10 tan 30 = 5.7735 m and the half-width
// 16/9 of it = 10.2640 m.
CameraProjection At(const Vector3& position, const Quaternion& rotation) {
    // Field of view and clip planes keep their defaults, and the numbers in the tests rest on
    // those.
    CameraProjection p;
    p.position = position;
    p.rotation = rotation;
    p.pixelRect = Rect(0.0f, 0.0f, 1280.0f, 720.0f);
    return p;
}

// Screen x and y are pixels from the lower left corner; screen z is the signed distance along the
// view direction, not a value from 0 to 1.
struct ScreenCase {
    const char* what;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
    Vector3 screen;
};

// The last row has depth 0, where the perspective divide has no answer; the conversion must give
// the screen centre instead of an infinity.
TEST(CameraProjectionTest, WorldToScreenPoint) {
    const ScreenCase cases[] = {
        {"ahead is the centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {640, 360, 10}},
        {"+x is right (left-handed)", {0, 0, 0}, {0, 0, 0}, {10.2640f, 0, 10}, {1280, 360, 10}},
        {"+y is up from the bottom", {0, 0, 0}, {0, 0, 0}, {0, 5.7735f, 10}, {640, 720, 10}},
        {"lower left corner", {0, 0, 0}, {0, 0, 0}, {-10.2640f, -5.7735f, 10}, {0, 0, 10}},
        {"yawed 90 looks along +x", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {640, 360, 10}},
        {"moved camera", {5, 2, -3}, {0, 0, 0}, {5, 2, 7}, {640, 360, 10}},
        {"pitched 90 looks down", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}, {640, 360, 10}},
        {"behind has negative depth", {0, 0, 0}, {0, 0, 0}, {0, 0, -10}, {640, 360, -10}},
        {"in the camera plane: centre", {0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {640, 360, 0}},
    };
    for (const auto& c : cases) {
        const CameraProjection p = At(c.cameraPosition, Quaternion::Euler(c.cameraEuler));
        // World points in the table are rounded to four decimals, so the match is to a twentieth
        // of a pixel.
        EXPECT_TRUE(Near(c.screen, p.WorldToScreenPoint(c.world), 0.05f)) << c.what;
    }
}

// The way back works because z carries the depth; a pixel alone would fix just a ray. The camera
// is pitched, yawed and rolled, so a wrong rotation order or sign would show.
TEST(CameraProjectionTest, ScreenAndViewportPointsGoBackToTheWorld) {
    const CameraProjection p = At({1, 2, 3}, Quaternion::Euler(10, 30, 5));
    for (const Vector3 world : {Vector3(4, 1, 20), Vector3(-3, 5, 9), Vector3(1, 2, 4)}) {
        EXPECT_TRUE(Near(world, p.ScreenToWorldPoint(p.WorldToScreenPoint(world)), 1e-3f));
        EXPECT_TRUE(Near(world, p.ViewportToWorldPoint(p.WorldToViewportPoint(world)), 1e-3f));
    }
}

TEST(CameraProjectionTest, ScreenPointToRayStartsOnTheNearPlane) {
    const CameraProjection p = At({0, 1, 0}, Quaternion::Euler(0, 90, 0));
    const Ray centre = p.ScreenPointToRay({640, 360, 0});
    // Yawed by 90 degrees the camera looks along +x, so the near distance of 0.3 appears in x.
    EXPECT_TRUE(Near({0.3f, 1, 0}, centre.origin, 1e-4f));
    EXPECT_TRUE(Near({1, 0, 0}, centre.direction, 1e-4f));
    // A ray through a pixel passes through every world point that projects onto it.
    const Vector3 world(20, 4, -6);
    const Ray ray = p.ScreenPointToRay(p.WorldToScreenPoint(world));
    const Vector3 toWorld = (world - ray.origin).normalized();
    EXPECT_TRUE(Near(toWorld, ray.direction, 1e-4f));
}

// The OpenGL matrices must put a point where the engine's conversions do: the z flip of the
// left-handed scene happens in the view matrix.
TEST(CameraProjectionTest, ClipMatricesAgreeWithTheViewport) {
    const CameraProjection p = At({2, 3, -4}, Quaternion::Euler(15, -40, 0));
    // The view matrix is applied first, then the projection.
    const Matrix4x4 clip = p.projectionMatrix() * p.worldToCameraMatrix();
    for (const Vector3 world : {Vector3(-5, 2, 8), Vector3(0, 0, 0), Vector3(-20, 6, 10)}) {
        const Vector3 viewport = p.WorldToViewportPoint(world);
        // The checks below hold for points ahead of the near plane, so a badly chosen point stops
        // the test here.
        ASSERT_GT(viewport.z, p.nearClipPlane);
        const Vector4 c = clip * Vector4(world.x, world.y, world.z, 1.0f);
        // After the divide by w, clip x and y run from -1 to 1, and halving and adding 0.5 maps
        // them to the viewport's 0 to 1. The undivided w is the depth in metres.
        EXPECT_NEAR(c.x / c.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(c.y / c.w * 0.5f + 0.5f, viewport.y, 1e-4f);
        EXPECT_NEAR(c.w, viewport.z, 1e-3f);
        EXPECT_GT(c.z / c.w, -1.0f);
        EXPECT_LT(c.z / c.w, 1.0f);
    }
}

TEST(CameraProjectionTest, FrustumKeepsWhatIsInViewOnly) {
    const CameraProjection p = At({0, 0, 0}, Quaternion::identity());
    const Frustum f = Frustum::FromClipMatrix(p.projectionMatrix() * p.worldToCameraMatrix());
    const struct {
        Vector3 center;
        bool seen;
    } cases[] = {
        {{0, 0, 10}, true},    {{0, 0, -10}, false},
        {{40, 0, 10}, false},  {{11, 0, 10}, true},  // reaches in across the right edge
        {{0, 0, 2000}, false},                       // past the far plane
    };
    // At 10 m the right edge is at x = 10.264, so a centre at 11 is outside and the box counts as
    // seen through its size.
    for (const auto& c : cases)
        EXPECT_EQ(c.seen, f.Intersects(c.center, {1.0f, 1.0f, 1.0f}))
            << c.center.x << "," << c.center.z;
}

}  // namespace
