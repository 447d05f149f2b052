/*
 * Checks rays, planes, bounding boxes and rectangles against small cases that can be worked out by
 * hand. Most tests build one shape and run a table of queries through it, printing the failing
 * input next to the result. The box and rectangle tests then change a shape, so the order of those
 * last steps matters. Edge cases get the most attention, because boxes count touching as contact
 * while rectangles do not.
 */
#include <gtest/gtest.h>

#include "platform/math/bounds.h"
#include "platform/math/plane.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

TEST(GeometryTest, RayNormalisesItsDirection) {
    // The direction has length 5 but is stored with length 1, so GetPoint(2) moves two units to z
    // = 3 and not ten.
    const Ray ray({1, 1, 1}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 1, 3));
}

TEST(GeometryTest, PlaneRaycast) {
    const Plane ground(Vector3::up() * 3, Vector3(0, 2, 0));  // y == 2, facing up
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // The slanted ray drops 1 / sqrt(2) per unit of travel, so falling 5 units takes 5 * sqrt(2),
    // about 7.07. The last ray starts below the plane and still hits, so the side it comes from
    // does not matter.
    const Case cases[] = {{{{0, 7, 0}, Vector3::down()}, true, 5},
                          {{{0, 7, 0}, {0, -1, 1}}, true, 5 * std::sqrt(2.0f)},
                          {{{0, 7, 0}, Vector3::up()}, false, -5},    // plane behind the ray
                          {{{0, 7, 0}, Vector3::right()}, false, 0},  // parallel
                          {{{0, -1, 0}, Vector3::up()}, true, 3}};
    for (const Case& c : cases) {
        // The odd start value shows that a miss writes the output too: a negative distance when
        // the plane lies behind, 0 when the ray is parallel.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << ::testing::PrintToString(c.ray.direction);
        EXPECT_NEAR(enter, c.enter, 1e-4f) << ::testing::PrintToString(c.ray.direction);
    }
}

TEST(GeometryTest, PlaneDistanceSideAndClosestPoint) {
    const Plane ground(Vector3::up(), Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 7, 1}), 5.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, -1, 1}), -3.0f);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_FALSE(ground.GetSide({0, 1, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({5, 7, 1}), Vector3(5, 2, 1));

    // Forward, then right, seen from above: clockwise, so the normal is up.
    const Plane fromPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(fromPoints.normal, Vector3::up());
    // A point p on the plane satisfies dot(normal, p) + distance = 0, so the plane y == 1 facing
    // up has distance -1.
    EXPECT_FLOAT_EQ(fromPoints.distance, -1.0f);
}

TEST(GeometryTest, BoundsQueries) {
    // The second argument is the full size, so the corners lie half of it away from the centre.
    Bounds box({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(box.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(box.max(), Vector3(1, 2, 3));

    struct PointCase {
        Vector3 point;
        bool inside;
        Vector3 closest;
        float sqrDistance;
    };
    // The last point is outside on all three axes, by 1, 1 and 2, which gives 1 + 1 + 4 = 6.
    const PointCase points[] = {{{0, 0, 0}, true, {0, 0, 0}, 0},
                                {{1, 2, 3}, true, {1, 2, 3}, 0},  // a corner is inside
                                {{3, 0, 0}, false, {1, 0, 0}, 4},
                                {{2, 3, -5}, false, {1, 2, -3}, 6}};
    for (const PointCase& c : points) {
        EXPECT_EQ(box.Contains(c.point), c.inside) << ::testing::PrintToString(c.point);
        EXPECT_EQ(box.ClosestPoint(c.point), c.closest) << ::testing::PrintToString(c.point);
        EXPECT_FLOAT_EQ(box.SqrDistance(c.point), c.sqrDistance)
            << ::testing::PrintToString(c.point);
    }

    struct BoxCase {
        Bounds other;
        bool intersects;
    };
    // The box spans -1 to 1 on x. A box of size 2 centred at 2.5 starts at 1.5 and misses it, and
    // the last one lies wholly inside, which counts as intersecting.
    const BoxCase boxes[] = {{Bounds({1.5f, 0, 0}, {2, 2, 2}), true},
                             {Bounds({2, 0, 0}, {2, 2, 2}), true},  // touching faces
                             {Bounds({2.5f, 0, 0}, {2, 2, 2}), false},
                             {Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true}};
    for (const BoxCase& c : boxes)
        EXPECT_EQ(box.Intersects(c.other), c.intersects)
            << ::testing::PrintToString(c.other.center);

    box.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(box.max(), Vector3(5, 2, 3));
    // This second growth builds on the first. The added box reaches down to y = -11, so the centre
    // moves to (2 - 11) / 2 = -4.5 on y.
    box.Encapsulate(Bounds({0, -10, 0}, {2, 2, 2}));
    EXPECT_EQ(box.min(), Vector3(-1, -11, -3));
    EXPECT_EQ(box.center, Vector3(2, -4.5f, 0));
}

TEST(GeometryTest, RectContainsAndOverlaps) {
    const Rect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.xMax(), 40.0f);
    EXPECT_EQ(rect.center(), Vector2(25, 40));
    struct PointCase {
        Vector2 point;
        bool inside;
    };
    // The minimum edges belong to the rectangle and the maximum edges, x = 40 and y = 60, do not,
    // so adjacent rectangles never both claim a point on their shared edge.
    const PointCase points[] = {{{10, 20}, true},
                                {{39.9f, 59.9f}, true},
                                {{40, 30}, false},
                                {{20, 60}, false},
                                {{9, 30}, false}};
    for (const PointCase& c : points)
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;

    EXPECT_TRUE(rect.Overlaps(Rect(35, 55, 10, 10)));
    EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 10, 10)));  // shares an edge only
    EXPECT_FALSE(rect.Overlaps(Rect(0, 0, 5, 5)));
    // The arguments are edges here, not sizes: width is 4 - 1 = 3 and height is 6 - 2 = 4.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));

    Rect moved = rect;
    moved.SetXMin(0);
    EXPECT_EQ(moved, Rect(0, 20, 40, 40));  // the right edge stays
}

}  // namespace
}  // namespace engine
