#pragma once

#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0. Constructors normalise the normal.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& inNormal, float d);
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    // Through three points, facing the side from which they run clockwise.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    // True on the side the normal points to.
    bool GetSide(const Vector3& point) const;
    // True when the ray hits the plane ahead of its origin; `enter` is the distance along the
    // ray (negative when the plane is behind, 0 when the ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
