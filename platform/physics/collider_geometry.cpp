/*
 * Computes bounds, containment, nearest points and volume for box, sphere and capsule colliders.
 * PlaceShape comes first: it bakes position, rotation and scale into a WorldShape, and the other
 * functions work on that alone. Spheres share the capsule code, as a capsule whose segment has
 * length zero. Meshes have no geometry here: they get a zero-size box, contain nothing, return the
 * query point itself and have volume 0.
 */
#include "platform/physics/collider_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

namespace {
// Slack in world units, so that rounding does not push a point on the surface outside.
constexpr float kSurfaceTolerance = 1e-5f;

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 AxisOf(int direction) {
    if (direction == 0) return Vector3::right();
    if (direction == 2) return Vector3::forward();
    return Vector3::up();
}

// Projects the point on the capsule's axis and clamps to the segment's ends. With halfHeight 0 the
// clamp leaves just the centre, which is how spheres pass through.
Vector3 ClosestOnSegment(const WorldShape& capsule, const Vector3& point) {
    const Vector3 axis = capsule.rotation * AxisOf(capsule.direction);
    const float along = Mathf::Clamp(Vector3::Dot(point - capsule.position, axis),
                                     -capsule.halfHeight, capsule.halfHeight);
    return capsule.position + axis * along;
}

Vector3 ClosestOnBall(const Vector3& center, float radius, const Vector3& point) {
    const Vector3 offset = point - center;
    const float distance = offset.magnitude();
    // Also keeps a point exactly at the centre from reaching the division by a zero distance.
    if (distance <= radius) return point;
    return center + offset * (radius / distance);
}
}  // namespace

WorldShape PlaceShape(const ColliderShape& shape, const Vector3& position,
                      const Quaternion& rotation, const Vector3& lossyScale) {
    const Vector3 scale = Abs(lossyScale);
    WorldShape placed;
    placed.kind = shape.kind;
    placed.rotation = rotation;
    // The centre uses the signed scale while sizes use its absolute value, so mirroring moves the
    // shape but never gives it a negative size. A centre at x 1 under scale -2 lands at -2 before
    // rotation.
    placed.position = position + rotation * Vector3::Scale(shape.center, lossyScale);
    placed.direction = std::clamp(shape.direction, 0, 2);
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            placed.halfExtents = Vector3::Scale(Abs(shape.size), scale) * 0.5f;
            break;
        case ColliderShapeKind::Sphere:
            placed.radius = std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z});
            break;
        case ColliderShapeKind::Capsule: {
            const int d = placed.direction;
            // The two axes across the capsule: for direction 1 these are 2 and 0.
            const float cross = std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
            placed.radius = std::fabs(shape.radius) * cross;
            const float height = std::fabs(shape.height) * scale[d];
            // The height includes the caps, so the radius comes off each half: height 2 and radius
            // 0.5 leave 0.5. A capsule shorter than its diameter becomes a sphere instead of
            // getting a negative length.
            placed.halfHeight = std::max(0.0f, height * 0.5f - placed.radius);
            break;
        }
        case ColliderShapeKind::Mesh:
            break;
    }
    return placed;
}

Bounds ShapeBounds(const WorldShape& shape) {
    Vector3 extents;
    switch (shape.kind) {
        case ColliderShapeKind::Box: {
            // Each box axis adds its absolute reach along the world axes. A unit cube turned 45
            // degrees about z reaches 0.354 + 0.354, about 0.707, in x and y.
            const Vector3 x = Abs(shape.rotation * Vector3::right()) * shape.halfExtents.x;
            const Vector3 y = Abs(shape.rotation * Vector3::up()) * shape.halfExtents.y;
            const Vector3 z = Abs(shape.rotation * Vector3::forward()) * shape.halfExtents.z;
            extents = x + y + z;
            break;
        }
        case ColliderShapeKind::Sphere:
        case ColliderShapeKind::Capsule: {
            const Vector3 axis = Abs(shape.rotation * AxisOf(shape.direction));
            extents = axis * shape.halfHeight + Vector3::one() * shape.radius;
            break;
        }
        case ColliderShapeKind::Mesh:
            break;
    }
    return Bounds(shape.position, extents * 2.0f);
}

bool ShapeContains(const WorldShape& shape, const Vector3& point) {
    switch (shape.kind) {
        case ColliderShapeKind::Box: {
            // Undoing the rotation makes the box axis-aligned, and the absolute value folds its
            // eight corners into one, so one comparison per axis is enough.
            const Vector3 local =
                Abs(Quaternion::Inverse(shape.rotation) * (point - shape.position));
            const Vector3 limit = shape.halfExtents + Vector3::one() * kSurfaceTolerance;
            return local.x <= limit.x && local.y <= limit.y && local.z <= limit.z;
        }
        case ColliderShapeKind::Sphere:
        case ColliderShapeKind::Capsule: {
            const Vector3 center = ClosestOnSegment(shape, point);
            return (point - center).magnitude() <= shape.radius + kSurfaceTolerance;
        }
        case ColliderShapeKind::Mesh:
            break;
    }
    return false;
}

Vector3 ShapeClosestPoint(const WorldShape& shape, const Vector3& point) {
    switch (shape.kind) {
        case ColliderShapeKind::Box: {
            const Quaternion inverse = Quaternion::Inverse(shape.rotation);
            Vector3 local = inverse * (point - shape.position);
            const Vector3 e = shape.halfExtents;
            local = {Mathf::Clamp(local.x, -e.x, e.x), Mathf::Clamp(local.y, -e.y, e.y),
                     Mathf::Clamp(local.z, -e.z, e.z)};
            return shape.position + shape.rotation * local;
        }
        case ColliderShapeKind::Sphere:
        case ColliderShapeKind::Capsule:
            return ClosestOnBall(ClosestOnSegment(shape, point), shape.radius, point);
        case ColliderShapeKind::Mesh:
            break;
    }
    return point;
}

float ShapeVolume(const WorldShape& shape) {
    const float r = shape.radius;
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case ColliderShapeKind::Sphere:
        case ColliderShapeKind::Capsule:
            // A cylinder of length 2 * halfHeight plus the two caps as one ball; with halfHeight 0
            // this is the sphere's 4/3 * PI * r^3.
            return Mathf::PI * r * r * (2.0f * shape.halfHeight + r * 4.0f / 3.0f);
        case ColliderShapeKind::Mesh:
            break;
    }
    return 0.0f;
}

}  // namespace engine
