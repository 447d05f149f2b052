/*
 * Implements a four-component float vector with componentwise arithmetic, interpolation,
 * projection and conversions to and from the shorter vectors. Lengths come from Dot: sqrMagnitude
 * is the vector dotted with itself, magnitude takes its root, and Distance and Normalize build on
 * magnitude. The static functions return new vectors, while the member Normalize, the non-const
 * index operator and the compound assignments change a vector in place. kEpsilon sets both the
 * shortest length that can be normalized and the tolerance of equality.
 */
#pragma once

#include <stdexcept>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

struct Vector4 {
    // A length limit: Normalize compares it with a magnitude as it is, while operator== squares it
    // because it compares squared distances.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Leaves w at 0, the same as ToVector4 does for a Vector3.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}

    // Index 0..3 is x, y, z, w; anything else throws std::out_of_range.
    float operator[](int index) const {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
        }
        throw std::out_of_range("Invalid Vector4 index!");
    }
    // Hands out a reference, so v[3] = 2 writes w of this vector.
    float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
        }
        throw std::out_of_range("Invalid Vector4 index!");
    }

    float magnitude() const { return Mathf::Sqrt(Dot(*this, *this)); }
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    Vector4 normalized() const { return Normalize(*this); }
    // Overwrites this vector through the static overload, so one that is too short becomes zero
    // instead of being divided by a tiny length.
    void Normalize() { *this = Normalize(*this); }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    // Values of t outside 0..1 extrapolate along the line: from 2 to 4 with t = 1.5, a component
    // becomes 2 + 2 * 1.5 = 5.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Steps at most maxDistanceDelta along the straight line and doesn't overshoot. From the
    // origin to (3, 4, 0, 0) with a step of 2, sqDist is 25 and dist 5, giving (1.2, 1.6, 0, 0); a
    // step of 5 or more returns the target itself. A negative step moves away from the target.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta) {
        const Vector4 toVector = target - current;
        const float sqDist = toVector.sqrMagnitude();
        // The zero test keeps the division by dist below from being 0 / 0. The sign test is needed
        // because squaring would make a step of -5 look like one of 5 and jump to the target.
        if (sqDist == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        const float dist = Mathf::Sqrt(sqDist);
        return {current.x + toVector.x / dist * maxDistanceDelta,
                current.y + toVector.y / dist * maxDistanceDelta,
                current.z + toVector.z / dist * maxDistanceDelta,
                current.w + toVector.w / dist * maxDistanceDelta};
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }
    // Zero when `onNormal` is zero.
    static Vector4 Project(const Vector4& a, const Vector4& onNormal) {
        // Dividing by the squared length means onNormal needn't be a unit vector. For a = (2, 3,
        // 0, 0) and onNormal = (4, 0, 0, 0), the dot is 8 and sqrMag 16, so the result is (2, 0,
        // 0, 0).
        const float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) return zero();
        return onNormal * Dot(a, onNormal) / sqrMag;
    }
    // The unit vector, or zero when the magnitude is 1e-5 or less.
    static Vector4 Normalize(const Vector4& value) {
        const float mag = value.magnitude();
        return mag > kEpsilon ? value / mag : zero();
    }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return a * d; }
    // Has no test for zero, so callers check the divisor first, as Normalize and Project do.
    friend constexpr Vector4 operator/(const Vector4& a, float d) {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
};

constexpr Vector4& operator+=(Vector4& a, const Vector4& b) {
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& a, float d) {
    return a = a * d;
}
constexpr Vector4& operator/=(Vector4& a, float d) {
    return a = a / d;
}

// Approximate, as the engine compares: the squared distance is below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // A difference of 0.000005 in one component squares to 2.5e-11 and counts as equal; 0.00002
    // squares to 4e-10 and doesn't. Equality is therefore not transitive, and a vector with a NaN
    // component is unequal even to itself.
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

// The engine converts implicitly; here the conversions are spelled out. w is 0 going up.
constexpr Vector4 ToVector4(const Vector3& v) {
    return {v.x, v.y, v.z, 0.0f};
}
constexpr Vector4 ToVector4(const Vector2& v) {
    return {v.x, v.y, 0.0f, 0.0f};
}
// Drops w without dividing by it, so going down and up again loses w.
constexpr Vector3 ToVector3(const Vector4& v) {
    return {v.x, v.y, v.z};
}
constexpr Vector2 ToVector2(const Vector4& v) {
    return {v.x, v.y};
}

}  // namespace engine
