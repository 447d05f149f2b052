#include "platform/math/quaternion.h"

#include <cmath>

namespace engine {

namespace {

Quaternion Add(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

Quaternion Times(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

// Degrees in [0, 360).
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped + 0.0f;  // no -0
}

// The rotation whose columns are the unit axes right, up and forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = Mathf::Sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = Mathf::Sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return Quaternion::Normalize(q);
}

// qy * qx * qz, expanded, from the sines and cosines of the half angles.
Quaternion FromHalfAngles(float sx, float cx, float sy, float cy, float sz, float cz) {
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

// With half angles hx, hy, hz of q = qy * qx * qz (hx within +-45 degrees):
//   w + x = (cx + sx) cos(hy - hz)    y - z = (cx + sx) sin(hy - hz)
//   w - x = (cx - sx) cos(hy + hz)    y + z = (cx - sx) sin(hy + hz)
// which stays precise right up to the gimbal poles.
struct HalfAngles {
    float a;           // cx + sx
    float b;           // cx - sx
    float difference;  // hy - hz
    float sum;         // hy + hz
};

HalfAngles HalfAnglesOf(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    HalfAngles h;
    h.a = Mathf::Sqrt((w + x) * (w + x) + (y - z) * (y - z));
    h.b = Mathf::Sqrt((w - x) * (w - x) + (y + z) * (y + z));
    h.difference = Mathf::Atan2(y - z, w + x);
    h.sum = Mathf::Atan2(y + z, w - x);
    // At a pole only one of sum and difference is defined; put the whole turn into y.
    constexpr float kPole = 0.00001f;
    if (h.b < kPole * h.a) h.sum = h.difference;
    if (h.a < kPole * h.b) h.difference = h.sum;
    return h;
}

// A zero angle's half: sin(+0) is +0 and cos(+0) is 1 exactly.
constexpr float kSinZero = 0.0f;
constexpr float kCosZero = 1.0f;

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    return FromHalfAngles(Mathf::Sin(hx), Mathf::Cos(hx), Mathf::Sin(hy), Mathf::Cos(hy),
                          Mathf::Sin(hz), Mathf::Cos(hz));
}

Quaternion Quaternion::EulerY(float y) {
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    return FromHalfAngles(kSinZero, kCosZero, Mathf::Sin(hy), Mathf::Cos(hy), kSinZero, kCosZero);
}

Quaternion Quaternion::EulerZ(float z) {
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    return FromHalfAngles(kSinZero, kCosZero, kSinZero, kCosZero, Mathf::Sin(hz), Mathf::Cos(hz));
}

Vector3 Quaternion::eulerAngles() const {
    const HalfAngles h = HalfAnglesOf(*this);
    const float pitch = 2.0f * Mathf::Atan2(h.a - h.b, h.a + h.b);
    return {WrapDegrees(pitch * Mathf::Rad2Deg),
            WrapDegrees((h.sum + h.difference) * Mathf::Rad2Deg),
            WrapDegrees((h.sum - h.difference) * Mathf::Rad2Deg)};
}

float Quaternion::eulerAngleZ() const {
    const HalfAngles h = HalfAnglesOf(*this);
    return WrapDegrees((h.sum - h.difference) * Mathf::Rad2Deg);
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float s = Mathf::Sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    angle = 2.0f * Mathf::Atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s > 0.0f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right();
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    return AngleAxis(HalfTurn::Of(angle), axis);
}

Quaternion::HalfTurn Quaternion::HalfTurn::Of(float angle) {
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    return {Mathf::Sin(half), Mathf::Cos(half)};
}

Quaternion Quaternion::AngleAxis(const HalfTurn& turn, const Vector3& axis) {
    const Vector3 n = Vector3::Normalize(axis);
    if (n == Vector3::zero()) return identity();
    return {n.x * turn.sin, n.y * turn.sin, n.z * turn.sin, turn.cos};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = Vector3::Normalize(forward);
    if (f == Vector3::zero()) return identity();
    const Vector3 r = Vector3::Normalize(Vector3::Cross(upwards, f));
    if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vector3::Normalize(from);
    const Vector3 b = Vector3::Normalize(to);
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float dot = Vector3::Dot(a, b);
    const Vector3 c = Vector3::Cross(a, b);
    if (dot >= 0.0f) return Normalize({c.x, c.y, c.z, 1.0f + dot});

    // Past a right angle 1 + dot loses its digits: take the angle from atan2 and an axis made
    // square to `a` again.
    const float sinAngle = c.magnitude();
    Vector3 axis;
    if (sinAngle < 0.000001f) {
        // About opposite: half a turn about the axis across `a` nearest world up (else right),
        // so a level direction flips about up.
        const Vector3 reference = Mathf::Abs(a.y) < 0.99f ? Vector3::up() : Vector3::right();
        axis = Vector3::ProjectOnPlane(reference, a).normalized();
    } else {
        axis = Vector3::ProjectOnPlane(c / sinAngle, a).normalized();
    }
    const float half = 0.5f * Mathf::Atan2(sinAngle, dot);
    const float s = Mathf::Sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosTheta = Dot(a, b);
    Quaternion to = b;
    if (cosTheta < 0.0f) {  // the shorter way round
        cosTheta = -cosTheta;
        to = Negated(b);
    }
    if (cosTheta > 0.9995f) return LerpUnclamped(a, to, t);
    const float theta = Mathf::Acos(Mathf::Min(cosTheta, 1.0f));
    const float sinTheta = Mathf::Sin(theta);
    const float wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    const float wb = Mathf::Sin(t * theta) / sinTheta;
    return Normalize(Add(Times(a, wa), Times(to, wb)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion to = Dot(a, b) < 0.0f ? Negated(b) : b;
    return Normalize({a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t,
                      a.w + (to.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace engine
