/*
 * Carries out the longer 2D vector operations on top of the header's component arithmetic.
 * Stepping and clamping compare squared lengths first and take a square root only when they must
 * rescale. No state is kept between calls: damping reads and writes the caller's velocity through
 * a reference.
 */
#include "platform/math/vector2.h"

#include <stdexcept>

#include "platform/math/smooth_damp.h"

namespace engine {

float Vector2::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
    }
    throw std::out_of_range("Invalid Vector2 index!");
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
    }
    throw std::out_of_range("Invalid Vector2 index!");
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
    const Vector2 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // The zero test is needed because a negative maxDistanceDelta, which moves away from the
    // target, skips the second test and would divide by a zero dist.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    // From (0, 0) to (3, 4) with a delta of 2.5, dist is 5 and the result is (1.5, 2).
    const float dist = Mathf::Sqrt(sqDist);
    return {current.x + toVector.x / dist * maxDistanceDelta,
            current.y + toVector.y / dist * maxDistanceDelta};
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag <= maxLength * maxLength) return vector;
    const float mag = Mathf::Sqrt(sqrMag);
    return {vector.x / mag * maxLength, vector.y / mag * maxLength};
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // inNormal must be unit length. (1, -1) against (0, 1) has a dot of -1, so factor is 2 and the
    // result is (1, 1).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the ratio just past 1 or -1, where acos gives NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The second factor is the z of the 3D cross product: from (1, 0) to (0, 1) it is 1, giving
    // +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Normalize(const Vector2& value) {
    const float mag = value.magnitude();
    // A NaN length fails this comparison too and gives zero.
    return mag > kEpsilon ? value / mag : zero();
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
