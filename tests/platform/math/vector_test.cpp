/*
 * Checks vector arithmetic for Vector2, Vector3 and Vector4 against results worked out by hand.
 * EXPECT_EQ on vectors goes through their operator==, which forgives tiny differences, so expected
 * values such as 0.6 and 0.8 need not match bit for bit. Where rounding can build up further, the
 * tests use Near or EXPECT_NEAR with a wider tolerance. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    // Going round right, up, forward in that order, the cross product of two neighbours is the
    // third axis. Swapping the operands flips the sign, which is why up with right gives back.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(VectorTest, EqualityToleratesTinyDifferences) {
    // The tolerance lies between the two steps tried here: a component off by 0.000005 still
    // counts as equal, one off by 0.00002 does not.
    EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1.000005f, 0, 0));
    EXPECT_TRUE(Vector3(1, 0, 0) != Vector3(1.00002f, 0, 0));
    EXPECT_TRUE(Vector2(0, 3) == Vector2(0.000005f, 3));
    EXPECT_TRUE(Vector2(0, 3) != Vector2(0, 3.00002f));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000005f));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) != Vector4(1, 2, 3, 4.00002f));
}

TEST(VectorTest, NormalizeGivesZeroForTinyVectors) {
    // A length of 0.000005 is too short to give a direction and yields zero, while 0.00002 is long
    // enough to be scaled up to a unit vector.
    EXPECT_EQ(Vector3::Normalize(Vector3(0.000005f, 0, 0)), Vector3::zero());
    EXPECT_EQ(Vector3(0.00002f, 0, 0).normalized(), Vector3::right());
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(Vector2(0, -0.000005f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector4(0, 0, 0, 2).normalized(), Vector4(0, 0, 0, 1));
    Vector3 v(0, 5, 0);
    // The member Normalize changes the vector in place, unlike normalized(), which hands back the
    // result.
    v.Normalize();
    EXPECT_EQ(v, Vector3::up());
}

TEST(VectorTest, AnglesInDegrees) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    // The zero vector and the one of length 1e-16 have no usable direction, so the expected angle
    // is 0 although the latter points at right angles to up. The (2, 0, 0) case shows that length
    // does not affect the angle.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), 90},   {Vector3::right(), Vector3::left(), 180},
        {Vector3::right(), Vector3(2, 0, 0), 0}, {Vector3::right(), Vector3(1, 1, 0), 45},
        {Vector3::zero(), Vector3::up(), 0},     {Vector3(1e-16f, 0, 0), Vector3::up(), 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f)
            << ::testing::PrintToString(c.from) << " " << ::testing::PrintToString(c.to);

    // Turning from forward to right about up is positive, as Euler(0, 90, 0) turns.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90,
                1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90,
                1e-3f);
    // In two dimensions the sign needs no axis: turning from right to up is positive, and the
    // reverse is negative.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::zero(), Vector2::up()), 0, 1e-6f);
}

TEST(VectorTest, MoveTowardsStopsAtTheTarget) {
    struct Case {
        Vector3 current, target;
        float maxDelta;
        Vector3 result;
    };
    // A step of 30 over a distance of 10 must land on the target, not pass it. The (0, 3, 4)
    // target is 5 away, so 2.5 goes halfway. Equal points leave no direction to move in, and a
    // negative step moves away from the target.
    const Case cases[] = {{Vector3::zero(), {10, 0, 0}, 3, {3, 0, 0}},
                          {Vector3::zero(), {10, 0, 0}, 30, {10, 0, 0}},
                          {Vector3::zero(), {0, 3, 4}, 2.5f, {0, 1.5f, 2}},
                          {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
                          {Vector3::zero(), {10, 0, 0}, -3, {-3, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(c.result, Vector3::MoveTowards(c.current, c.target, c.maxDelta)));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4), Vector2(0, 4));
}

TEST(VectorTest, ProjectionsAndReflection) {
    // The second vector need not have unit length: the dot product is 8, the squared length 4, and
    // 8 / 4 times (0, 2, 0) gives (0, 4, 0).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    // Projecting on a zero vector gives zero, so projecting on a plane with a zero normal leaves
    // the vector unchanged.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::zero()), Vector3(3, 4, 5));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 2.5f), Vector3(0, 1.5f, 2));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 10), Vector3(0, 3, 4));
    // Lerp clamps the factor 2 to 1 and stops at the end point, whereas LerpUnclamped goes on to
    // twice the distance.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2), Vector3(20, 40, 60));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
}

TEST(VectorTest, SmoothDampApproachesWithoutOvershoot) {
    const Vector3 target(3, -4, 12);
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    // The start is 13 away from the target, since 9 + 16 + 144 = 169. The loop then covers 200 *
    // 0.02 = 4 seconds, sixteen times the smoothing time of 0.25.
    float previousDistance = Vector3::Distance(position, target);
    for (int step = 0; step < 200; ++step) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
        const float distance = Vector3::Distance(position, target);
        ASSERT_LE(distance, previousDistance);
        // Still on the near side of the target.
        ASSERT_GE(Vector3::Dot(position - target, -target), -1e-4f);
        // Comparing with the step before, not with the start, means the distance may not grow even
        // once.
        previousDistance = distance;
    }
    EXPECT_TRUE(Near(target, position, 1e-3f));

    Vector2 flat;
    Vector2 flatVelocity;
    // The target is one unit away and the time step is 0, so any movement at all would show.
    flat = Vector2::SmoothDamp(flat, {1, 0}, flatVelocity, 0.25f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(flat, Vector2::zero());  // a paused frame leaves it
}

TEST(VectorTest, IndexingAndConversions) {
    Vector3 v(1, 2, 3);
    // The index operator gives write access, so the sum becomes 1 + 7 + 3 = 11.
    v[1] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 11.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    // Widening fills the added component with 0, and narrowing drops z.
    EXPECT_EQ(ToVector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(ToVector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(ToVector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
}

}  // namespace
}  // namespace engine
