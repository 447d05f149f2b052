/*
 * Carries out the longer 3D vector operations, mirroring the 2D ones and adding projection and
 * angles signed about an axis. Projection divides by the squared length of the normal, so that
 * normal may have any length, whereas Reflect needs a unit one. Damping goes through the template
 * shared with the 2D type, and its velocity lives with the caller.
 */
#include "platform/math/vector3.h"

#include <stdexcept>

#include "platform/math/smooth_damp.h"

namespace engine {

float Vector3::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
    }
    throw std::out_of_range("Invalid Vector3 index!");
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
    }
    throw std::out_of_range("Invalid Vector3 index!");
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    const Vector3 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // A negative maxDistanceDelta never counts as arriving, even though its square is positive; it
    // steps away from the target instead. Equal points return at once, before the division by
    // dist.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = Mathf::Sqrt(sqDist);
    return {current.x + toVector.x / dist * maxDistanceDelta,
            current.y + toVector.y / dist * maxDistanceDelta,
            current.z + toVector.z / dist * maxDistanceDelta};
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag <= maxLength * maxLength) return vector;
    // Dividing by mag and then scaling keeps the direction: (0, 3, 4) limited to 2.5 becomes (0,
    // 1.5, 2).
    const float mag = Mathf::Sqrt(sqrMag);
    return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    const float dot = Dot(vector, onNormal);
    // dot / sqrMag cancels the normal's length: (3, 4, 0) onto (0, 2, 0) has dot 8 and sqrMag 4,
    // giving (0, 4, 0).
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // Returning the input here matches Project returning zero, so the two parts still add up to
    // the vector.
    if (sqrMag < Mathf::Epsilon) return vector;
    const float dot = Dot(vector, planeNormal);
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Adding factor * inNormal takes away the part along the normal twice, which flips it and
    // keeps the rest.
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Parallel vectors can round to slightly over 1, and acos of that is NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot is used, so axis need not be unit. From forward to right the cross
    // product is up, so about up the angle is +90 and about down -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
