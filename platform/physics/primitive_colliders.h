#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/collider_geometry.h"

namespace engine {

// Collider of a primitive shape; the shape follows the transform's pose and scale.
class PrimitiveCollider : public Collider {
public:
    const ColliderShape& shape() const { return shape_; }
    Vector3 center() const { return shape_.center; }
    void SetCenter(const Vector3& center);

    // The shape as it is in the world now.
    WorldShape worldShape() const;
    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& position) const override;

protected:
    explicit PrimitiveCollider(ColliderShapeKind kind) { shape_.kind = kind; }
    ColliderShape shape_;
};

class BoxCollider final : public PrimitiveCollider {
public:
    BoxCollider() : PrimitiveCollider(ColliderShapeKind::Box) {}
    Vector3 size() const { return shape_.size; }
    // Negative sizes are taken as their magnitude.
    void SetSize(const Vector3& size);
};

class SphereCollider final : public PrimitiveCollider {
public:
    SphereCollider() : PrimitiveCollider(ColliderShapeKind::Sphere) {}
    float radius() const { return shape_.radius; }
    void SetRadius(float radius);
};

class CapsuleCollider final : public PrimitiveCollider {
public:
    CapsuleCollider() : PrimitiveCollider(ColliderShapeKind::Capsule) {}
    float radius() const { return shape_.radius; }
    void SetRadius(float radius);
    // Full height, caps included; below twice the radius the capsule is a sphere.
    float height() const { return shape_.height; }
    void SetHeight(float height);
    // 0 x, 1 y, 2 z; other values are refused with a log line.
    int direction() const { return shape_.direction; }
    void SetDirection(int direction);
};

}  // namespace engine
