/*
 * Pins down the rotation conventions of the quaternion class: the sense of each axis, the order of
 * Euler angles, and the answers for inputs that have no single right one, such as poles, opposite
 * directions and zero vectors. The tests are independent and driven by tables of hand-worked
 * cases. Rotations are compared by what they do, so either sign of a quaternion passes, except in
 * the shortcut test, which demands identical bits.
 */
#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/platform/math/math_test_support.h"

namespace engine {
namespace {

TEST(QuaternionTest, EulerAxesTurnTheLeftHandedWay) {
    struct Case {
        Vector3 euler, input, output;
    };
    // Each axis is tried on both directions it moves, so neither a flipped sign nor swapped axes
    // can pass.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(c.output, Quaternion::Euler(c.euler) * c.input))
            << "Euler " << ::testing::PrintToString(c.euler);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 angles[] = {{30, 40, 50}, {-70, 200, 15}, {90, 10, -120}, {5, -5, 355}};
    const Vector3 probe(0.3f, -1.2f, 2.0f);
    for (const Vector3& e : angles) {
        // The rightmost factor acts first, so z is applied before x and x before y.
        const Quaternion composed = Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) *
                                    Quaternion::Euler(0, 0, e.z);
        EXPECT_TRUE(SameRotation(composed, Quaternion::Euler(e)));
        // The same three turns applied to a vector one at a time tie the order of the quaternion
        // product to the order of rotating vectors.
        const Vector3 stepwise =
            Quaternion::Euler(0, e.y, 0) *
            (Quaternion::Euler(e.x, 0, 0) * (Quaternion::Euler(0, 0, e.z) * probe));
        EXPECT_TRUE(Near(stepwise, Quaternion::Euler(e) * probe));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 input, expected;
    };
    // At x = 90 the y and z turns share the vertical axis in opposite senses, so y 30 and z 20
    // leave 30 - 20 = 10. At x = -90 they add up, giving 50. Away from the poles, x = 120 reads
    // back as 180 - 120 = 60 with y and z half a turn on.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{370, -90, 720}, {10, 270, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}},  // x beyond 90 flips y and z
        {{89, 10, 20}, {89, 10, 20}},
        {{-89.5f, 250, 100}, {270.5f, 250, 100}},
        // Gimbal poles: the whole turn about the vertical goes into y, z is 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{270, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 e = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // The range is half open: a full turn must come back as 0, not 360.
            EXPECT_GE(e[axis], 0.0f);
            EXPECT_LT(e[axis], 360.0f);
            // The difference is taken around the circle, so 359.999 counts as close to an expected
            // 0.
            EXPECT_NEAR(Mathf::DeltaAngle(c.expected[axis], e[axis]), 0.0f, 2e-3f)
                << "Euler " << ::testing::PrintToString(c.input) << " gave "
                << ::testing::PrintToString(e);
        }
        // Even where the angles read back differ from those put in, they must describe the same
        // rotation.
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(e)));
    }
}

// Comparing memory tells +0 from -0 and lets a NaN equal a NaN with the same bits, neither of
// which == does. It suits only types without padding, whose bytes could differ between equal
// values.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The one-axis and one-angle shortcuts give the very floats of the general sums: the bike's
// seeded races ride on them.
TEST(QuaternionTest, ShortcutsGiveTheGeneralSumsBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    // Signed zeros, a tiny and a huge angle, quarter and half turns and non-finite values are
    // where a shortcut that drops terms could part from the full sum.
    const float angles[] = {0.0f,    -0.0f,  1e-30f, 12.5f,   -33.3f, 89.999f, 90.0f, 180.0f,
                            -180.0f, 270.0f, 359.9f, -720.5f, 1e6f,   inf,     -inf,  NAN};
    for (float a : angles) {
        EXPECT_TRUE(SameBits(Quaternion::EulerY(a), Quaternion::Euler(0.0f, a, 0.0f))) << a;
        EXPECT_TRUE(SameBits(Quaternion::EulerZ(a), Quaternion::Euler(0.0f, 0.0f, a))) << a;
        // The axes include one that is not of unit length and two without a direction, one of them
        // with a negative zero.
        const Vector3 axes[] = {Vector3::up(), {0.3f, -2.0f, 0.7f}, Vector3::zero(), {-0.0f, 0, 0}};
        // A HalfTurn made once from an angle must serve for any of these axes just as the angle
        // itself does.
        for (const Vector3& axis : axes)
            EXPECT_TRUE(SameBits(Quaternion::AngleAxis(Quaternion::HalfTurn::Of(a), axis),
                                 Quaternion::AngleAxis(a, axis)))
                << a << " about " << ::testing::PrintToString(axis);
    }

    const Quaternion tilted = Quaternion::Euler(12.5f, -40.0f, 3.0f);
    // Negative zeros, poles, unnormalised values and NaN are included because the shortcut has to
    // follow the full conversion there too, not only on unit quaternions.
    const Quaternion rotations[] = {
        Quaternion::identity(),
        {-0.0f, 0.0f, -0.0f, 1.0f},
        {0.0f, 0.0f, -0.0f, -1.0f},
        tilted,
        Quaternion::Euler(0.0f, 0.0f, -28.0f),
        Quaternion::Euler(0.0f, 0.0f, 180.0f),
        Quaternion::Euler(90.0f, 30.0f, 20.0f),  // poles: the whole turn goes into y
        Quaternion::Euler(-90.0f, 30.0f, 20.0f),
        {0.5f, 0.5f, 0.5f, 0.5f},
        {1.0f, 2.0f, 3.0f, 4.0f},  // not normalised
        {0.0f, 0.0f, 0.0f, 0.0f},
        {NAN, 0.0f, 0.0f, 1.0f},
    };
    for (const Quaternion& q : rotations) {
        // The full conversion is the reference for the z-only one.
        const float z = q.eulerAngles().z;
        const float shortcut = q.eulerAngleZ();
        EXPECT_TRUE(SameBits(shortcut, z))
            << ::testing::PrintToString(q) << ": " << shortcut << " against " << z;
    }
}

TEST(QuaternionTest, LookRotation) {
    struct Case {
        Vector3 forward, up, expectedEuler;
    };
    // A positive x turn tips forward downwards, so looking up along (0, 1, 1) is x = -45. Taking
    // right as up is z = -90, since +90 would carry up to left. A zero forward gives no direction
    // and yields the identity.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {Vector3::right(), Vector3::up(), {0, 90, 0}},
        {Vector3::back(), Vector3::up(), {0, 180, 0}},
        {{1, 0, 1}, Vector3::up(), {0, 45, 0}},
        {{0, 1, 1}, Vector3::up(), {-45, 0, 0}},
        {{0, 0, 5}, {0, 3, 0}, {0, 0, 0}},  // lengths do not matter
        {Vector3::forward(), Vector3::right(), {0, 0, -90}},
        {Vector3::down(), Vector3::up(), {90, 0, 0}},  // up parallel: turns straight from +z
        {Vector3::up(), Vector3::up(), {-90, 0, 0}},
        {Vector3::zero(), Vector3::up(), {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameRotation(Quaternion::Euler(c.expectedEuler),
                                 Quaternion::LookRotation(c.forward, c.up)))
            << ::testing::PrintToString(c.forward) << " up " << ::testing::PrintToString(c.up);

    // These two are not perpendicular: their dot is 0.06 - 0.5 + 0.2 = -0.24. Forward must be met
    // exactly, while up is only a hint.
    const Vector3 forward(0.3f, -0.5f, 2.0f);
    const Vector3 up(0.2f, 1.0f, 0.1f);
    const Quaternion q = Quaternion::LookRotation(forward, up);
    EXPECT_TRUE(Near(forward.normalized(), q * Vector3::forward()));
    // The right axis is square to the up hint, so the view has no roll against it.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), up), 0.0f, 1e-5f);
    // Without this check an upside-down result would pass, as its right axis is square to the hint
    // as well.
    EXPECT_GT(Vector3::Dot(q * Vector3::up(), up), 0.0f);
}

TEST(QuaternionTest, FromToRotationTakesFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite directions have no single shortest turn, and their cross product is zero, so an
    // axis has to be chosen; four pairs test that. The last pair is only nearly opposite, where
    // the cross product is tiny but not zero.
    const Case cases[] = {
        {Vector3::up(), Vector3::forward()},  {Vector3::forward(), Vector3::right()},
        {Vector3::right(), Vector3::right()}, {Vector3::forward(), Vector3::back()},
        {Vector3::up(), Vector3::down()},     {Vector3::right(), Vector3::left()},
        {{1, 2, 3}, {-2, 0.5f, 1}},           {{1, 2, 3}, {-2, -4, -6}},
        {{0, 0, 2}, {0, 0.001f, -1}}};
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // The result must be a unit quaternion in the special cases too.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(c.to.normalized(), q * c.from.normalized(), 1e-4f))
            << ::testing::PrintToString(c.from) << " -> " << ::testing::PrintToString(c.to);
    }
    // The shortest turn keeps the axis across both.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 90, 0),
                             Quaternion::FromToRotation(Vector3::forward(), Vector3::right())));
    // A zero vector has no direction to turn from, so the answer is no rotation.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
    // A flip of a level direction turns about up, keeping up.
    EXPECT_TRUE(Near(Vector3::up(), Quaternion::FromToRotation(Vector3::right(), Vector3::left()) *
                                        Vector3::up()));
}

TEST(QuaternionTest, SlerpAndLerpClampT) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    struct Case {
        float t;
        float clampedYaw, unclampedYaw;
    };
    // At t = 2 the clamped form stops at 90 while the unclamped one runs on to 180; at t = -1 they
    // give 0 and -90.
    const Case cases[] = {{0, 0, 0}, {0.5f, 45, 45}, {1, 90, 90}, {2, 90, 180}, {-1, 0, -90}};
    for (const Case& c : cases) {
        EXPECT_TRUE(
            SameRotation(Quaternion::Euler(0, c.clampedYaw, 0), Quaternion::Slerp(a, b, c.t)))
            << "t " << c.t;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(0, c.unclampedYaw, 0),
                                 Quaternion::SlerpUnclamped(a, b, c.t)))
            << "t " << c.t;
        // After clamping, t is 0, 0.5 or 1, the points where both blends agree. In between they
        // part: at t = 0.25 a normalised straight blend gives about 21.6 degrees against 22.5.
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, c.t), Quaternion::Lerp(a, b, c.t),
                                 c.t == 0.5f ? 1e-5f : 1e-6f))
            << "t " << c.t;
    }
    // The shorter way even when b comes with the opposite sign.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // The negated quaternion is the same rotation as b, but blending towards it unchanged would go
    // the long way round and reach -135 degrees halfway.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(a, negated, 0.5f)));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(a, negated, 0.5f)));
    // Nearly equal rotations still give a unit result.
    const Quaternion close = Quaternion::Euler(0, 0.01f, 0);
    // The textbook slerp weights divide by the sine of the angle between the inputs, which is
    // almost 0 here. The dot of the result with itself is its squared length.
    EXPECT_NEAR(
        Quaternion::Dot(Quaternion::Slerp(a, close, 0.3f), Quaternion::Slerp(a, close, 0.3f)), 1.0f,
        1e-6f);
}

TEST(QuaternionTest, AnglesAndAxes) {
    struct Case {
        Quaternion a, b;
        float angle;
    };
    // The angle is that of the shorter way, so a yaw of 270 counts as 90, and a quaternion differs
    // from its negation by 0. Quarter turns about x and y have a dot of 0.5, and twice the arc
    // cosine of that is 120.
    const Case cases[] = {
        {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::identity(), Quaternion::Euler(0, 270, 0), 90},
        {Quaternion::identity(), Quaternion::Euler(0, 180, 0), 180},
        {Quaternion::Euler(10, 20, 30), Quaternion::Euler(10, 20, 30), 0},
        {Quaternion::Euler(0, 90, 0), Quaternion(0, -0.70710678f, 0, -0.70710678f), 0},
        {Quaternion::Euler(90, 0, 0), Quaternion::Euler(0, 90, 0), 120},
    };
    for (const Case& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 1e-2f);

    float angle = 0;
    Vector3 axis;
    // The axis is given with length 4 and must come back with length 1.
    Quaternion::AngleAxis(30, Vector3::up() * 4).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 30, 1e-4f);
    EXPECT_TRUE(Near(Vector3::up(), axis));
    // A negative angle comes back as a positive one about the opposite axis.
    Quaternion::AngleAxis(-90, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90, 1e-4f);
    EXPECT_TRUE(Near(-Vector3(1, 1, 0).normalized(), axis));
    // No turn has no axis of its own, so a fixed one is reported.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
    // An axis without direction gives no rotation, whatever the angle.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    EXPECT_TRUE(
        SameRotation(Quaternion::Euler(0, 0, 90), Quaternion::AngleAxis(90, Vector3::forward())));
}

TEST(QuaternionTest, RotateTowardsInverseAndEquality) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    // The last argument is the largest step in degrees, here 10 of the 90.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 10, 0),
                             Quaternion::RotateTowards(Quaternion::identity(), target, 10)));
    // A step larger than the remaining 90 degrees stops at the target and does not overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), target, 200), target);

    const Quaternion q = Quaternion::Euler(25, -60, 140);
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(SameRotation(Quaternion::identity(), q * Quaternion::Inverse(q)));
    // The inverse must undo the rotation on a vector as well as in a product.
    EXPECT_TRUE(Near(v, Quaternion::Inverse(q) * (q * v), 1e-5f));
    EXPECT_TRUE(SameRotation(Quaternion::identity(), Quaternion::Normalize(Quaternion())));

    // Equal when the dot exceeds 0.999999, about a tenth of a degree apart at most.
    EXPECT_TRUE(Quaternion::identity() == Quaternion::Euler(0, 0.1f, 0));
    // The two angles straddle the limit of about 0.16 degrees: the dot is the cosine of half the
    // angle, 0.9999996 for 0.1 degrees but 0.9999985 for 0.2.
    EXPECT_TRUE(Quaternion::identity() != Quaternion::Euler(0, 0.2f, 0));
}

}  // namespace
}  // namespace engine
