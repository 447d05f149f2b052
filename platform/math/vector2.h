/*
 * Treats a pair of floats as a value: operators return new vectors, and the compound forms store
 * that result back into their left side. Arithmetic works on each component by itself, while
 * lengths, dot products and angles combine the two. Equality is approximate and shares its
 * tolerance with Normalize, so changing kEpsilon changes both.
 */
#pragma once

#include "platform/math/mathf.h"

namespace engine {

struct Vector2 {
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares this with the product of the two lengths, not with one length. Two vectors
    // 1e-7 long give 1e-14 and still have an angle, though Normalize would turn either into zero.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Index 0 is x, 1 is y; anything else throws std::out_of_range.
    float operator[](int index) const;
    // Returns a reference, so v[1] = 3 writes y.
    float& operator[](int index);

    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const { return Normalize(*this); }
    // Changes this vector in place; normalized() returns a copy and leaves it alone. Both go
    // through the static overload, picked by its argument.
    void Normalize() { *this = Normalize(*this); }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // A t outside [0, 1] carries on past the ends: from 0 to 10, 1.5 gives 15. Lerp clamps t
    // first.
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    // Taken per component, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // Unsigned angle in degrees; 0 when either vector is about zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // The unit vector, or zero when the magnitude is 1e-5 or less.
    static Vector2 Normalize(const Vector2& value);
    // currentVelocity is both input and output. Keep one for each damped value and pass it back on
    // the next call, or the motion loses its momentum.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target,
                              Vector2& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
// d is not checked; dividing by zero gives infinities or NaN, so callers such as Normalize test
// the length first.
constexpr Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
constexpr Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}

// Approximate, as the engine compares: the squared distance is below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // (0.000009, 0) equals zero, as 8.1e-11 is below 1e-10. Equality does not chain: a == b and b
    // == c can hold while a != c, so it does not suit hash keys.
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

}  // namespace engine
