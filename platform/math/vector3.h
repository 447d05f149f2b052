/*
 * Treats three floats as a position or direction, and is the base that the ray, plane and
 * quaternion code computes with. Operators build new values and the compound forms assign them
 * back. Functions that use the free operators are defined below them, marked inline because the
 * header is included in several sources. Both equality and Normalize depend on kEpsilon, and
 * callers lean on that link to spot directions too short to use.
 */
#pragma once

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace engine {

// y is up, z is forward, x is right (left-handed).
struct Vector3 {
    // A length limit for Normalize, but squared in operator==, which compares squared distances.
    static constexpr float kEpsilon = 0.00001f;
    // A limit on the product of two lengths in Angle, hence far smaller than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}

    // Index 0..2 is x, y, z; anything else throws std::out_of_range.
    float operator[](int index) const;
    // The reference points into this vector, so it must not outlive it.
    float& operator[](int index);

    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    // Needs no square root, so use it to compare lengths, with the limit squared as well.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const { return Normalize(*this); }
    // Overwrites this vector, which becomes zero if it is too short to have a direction.
    void Normalize() { *this = Normalize(*this); }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 at a
        // right angle, -1 when opposite.
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The usual formula; in this left-handed space Cross(right, up) == forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping a and b flips the sign, so argument order decides which way plane normals and
        // rotation axes point. Parallel inputs give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // t is used as given: below 0 or above 1 the result lies on the line beyond a or b.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Stops exactly on target once it is within reach, so repeated calls settle there without
    // jitter.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        // Each axis is chosen separately, so running Min and Max over a set of points yields the
        // corners of its bounding box.
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Zero when `onNormal` is zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // `vector` unchanged when `planeNormal` is zero.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // inNormal must be unit length, as its length enters the result squared. Flipping its sign
    // changes nothing.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // Unsigned angle in degrees; 0 when either vector is about zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, negative when the turn from `from` to `to` is against `axis`.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The unit vector, or zero when the magnitude is 1e-5 or less.
    static Vector3 Normalize(const Vector3& value);
    // Each call reads currentVelocity and writes the new one, so the caller must carry it from one
    // call to the next, separately for each value being damped.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
// No check for zero; test the length before dividing by it.
constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float d) {
    return a = a * d;
}
constexpr Vector3& operator/=(Vector3& a, float d) {
    return a = a / d;
}

// Approximate, as the engine compares: the squared distance is below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // The comparison is strict, and any NaN component makes it false, so such a vector is not even
    // equal to itself.
    return (a - b).sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}
inline Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    // Clamping keeps the result between a and b: a t of 1.5 behaves as 1.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
inline Vector3 Vector3::Normalize(const Vector3& value) {
    const float mag = value.magnitude();
    // Lengths above the limit give a unit vector, which can never equal zero(). Quaternion code
    // relies on this when it compares the result with zero() to detect a missing direction.
    return mag > kEpsilon ? value / mag : zero();
}

// The engine converts implicitly; here the conversions are spelled out.
constexpr Vector3 ToVector3(const Vector2& v) {
    return {v.x, v.y, 0.0f};
}
// Drops z, so converting to 2D and back does not restore a vector with depth.
constexpr Vector2 ToVector2(const Vector3& v) {
    return {v.x, v.y};
}

}  // namespace engine
