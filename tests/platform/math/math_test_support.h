/*
 * Gives the math tests shared checks and readable failure output. The checks with a tolerance
 * return a GoogleTest assertion result instead of a bool, so a failing EXPECT_TRUE shows both
 * values, which the PrintTo overloads turn into text.
 */
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

// Which of two NaNs a sum passes on depends on the order the compiler puts its operands in, so
// a NaN only has to stay a NaN.
inline bool SameBitsOrBothNaN(float a, float b) {
    // Comparing bits tells +0 from -0, which == on floats would call equal.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the types they print.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline ::testing::AssertionResult Near(const Vector3& expected, const Vector3& actual,
                                       float tolerance = 1e-5f) {
    // A NaN distance makes this comparison false, so it ends as a failure.
    if (Vector3::Distance(expected, actual) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << ::testing::PrintToString(expected)
                                         << ", got " << ::testing::PrintToString(actual);
}

// Same rotation: q and -q count as one.
inline ::testing::AssertionResult SameRotation(const Quaternion& expected, const Quaternion& actual,
                                               float tolerance = 1e-5f) {
    // For unit quaternions the dot is the cosine of half the angle between them, so the default
    // tolerance admits about half a degree.
    if (1.0f - std::fabs(Quaternion::Dot(expected, actual)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << ::testing::PrintToString(expected)
                                         << ", got " << ::testing::PrintToString(actual);
}

inline ::testing::AssertionResult NearColor(const Color& expected, const Color& actual,
                                            float tolerance = 1e-5f) {
    // The four channel differences share one tolerance: 4e-6 off in each adds up to 1.6e-5 and
    // fails the default.
    const float d = std::fabs(expected.r - actual.r) + std::fabs(expected.g - actual.g) +
                    std::fabs(expected.b - actual.b) + std::fabs(expected.a - actual.a);
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << ::testing::PrintToString(expected)
                                         << ", got " << ::testing::PrintToString(actual);
}

}  // namespace engine
