#pragma once

#include "platform/math/vector3.h"

namespace engine {

// An axis-aligned box. The engine's size, min and max properties are functions here.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size)
        : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows the box to hold the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Faces count as inside.
    bool Contains(const Vector3& point) const;
    // The point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const;
    // Squared distance from the point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
