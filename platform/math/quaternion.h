#pragma once

#include "platform/math/vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply z first, then x, then y.
struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Default is all zero, like the engine's; use identity() for "no rotation".
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Each angle in [0, 360); x is kept within [0, 90] or [270, 360).
    Vector3 eulerAngles() const;
    // eulerAngles().z alone, the very same float.
    float eulerAngleZ() const;
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Angle in degrees and unit axis; the x axis for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Rotates z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Euler(0, y, 0) and Euler(0, 0, z), the very same floats, without working out the zero
    // angles' sines and cosines.
    static Quaternion EulerY(float y);
    static Quaternion EulerZ(float z);
    // Identity when the axis is zero.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The sine and cosine of half an angle in degrees: one angle turned about many axes.
    struct HalfTurn {
        float sin = 0.0f;
        float cos = 1.0f;
        static HalfTurn Of(float angle);
    };
    // AngleAxis(angle, axis), the very same floats, for `turn` = HalfTurn::Of(angle).
    static Quaternion AngleAxis(const HalfTurn& turn, const Vector3& axis);
    // Turns +z onto `forward` with +y as close to `upwards` as it can be. A zero `forward`
    // gives identity; an `upwards` parallel to `forward` gives
    // FromToRotation(Vector3::forward(), forward).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    // The shortest rotation taking the direction `from` to the direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend along the shorter way.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns `from` towards `to` by at most `maxDegreesDelta` (negative turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Identity when the quaternion is zero.
    static Quaternion Normalize(const Quaternion& q);
};

constexpr Quaternion operator*(const Quaternion& l, const Quaternion& r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
            l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
            l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}
constexpr Quaternion& operator*=(Quaternion& l, const Quaternion& r) {
    return l = l * r;
}

// Rotates the point by the (unit) quaternion.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& p) {
    const float x2 = q.x * 2.0f;
    const float y2 = q.y * 2.0f;
    const float z2 = q.z * 2.0f;
    const float xx = q.x * x2;
    const float yy = q.y * y2;
    const float zz = q.z * z2;
    const float xy = q.x * y2;
    const float xz = q.x * z2;
    const float yz = q.y * z2;
    const float wx = q.w * x2;
    const float wy = q.w * y2;
    const float wz = q.w * z2;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

inline Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// True when the rotations are about the same: Dot(a, b) > 0.999999 (q and -q differ here,
// as in the engine).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
