#pragma once

#include "platform/math/bounds.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

enum class ColliderShapeKind { Box, Sphere, Capsule, Mesh };

// A primitive collider's shape as authored, in its transform's local space.
struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 center;
    Vector3 size = Vector3::one();  // box
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule, caps included
    int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
};

// The shape placed in the world: the transform's scale is baked in, the pose holds the
// shape's centre. A capsule is the segment of half length `halfHeight` along its axis,
// swept by `radius`; a sphere has halfHeight 0.
struct WorldShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents;  // box
    float radius = 0.0f;
    float halfHeight = 0.0f;
    int direction = 1;
};

// Scales the way the engine does: a box by each axis, a sphere's radius by the largest
// axis, a capsule's radius by the larger of the two cross axes and its height by its own.
WorldShape PlaceShape(const ColliderShape& shape, const Vector3& position,
                      const Quaternion& rotation, const Vector3& lossyScale);
Bounds ShapeBounds(const WorldShape& shape);
// Points on the surface count as inside.
bool ShapeContains(const WorldShape& shape, const Vector3& point);
// The point itself when inside.
Vector3 ShapeClosestPoint(const WorldShape& shape, const Vector3& point);
// Volume, used to share a body's mass between its colliders.
float ShapeVolume(const WorldShape& shape);

}  // namespace engine
