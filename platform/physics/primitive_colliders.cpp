/*
 * Keeps a primitive's local shape and answers geometry questions from it. Each setter writes
 * shape_ and then calls ShapeChanged, while worldShape places the shape by the transform's current
 * pose and lossy scale on each call, and bounds and ClosestPoint work on that result. No placed
 * shape is stored, so a moved or rescaled transform shows in the next query.
 */
#include "platform/physics/primitive_colliders.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
Vector3 Magnitudes(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
}  // namespace

void PrimitiveCollider::SetCenter(const Vector3& center) {
    shape_.center = center;
    ShapeChanged();
}

WorldShape PrimitiveCollider::worldShape() const {
    const Transform& t = transform();
    return PlaceShape(shape_, t.position(), t.rotation(), t.lossyScale());
}

Bounds PrimitiveCollider::bounds() const {
    return ShapeBounds(worldShape());
}

Vector3 PrimitiveCollider::ClosestPoint(const Vector3& position) const {
    return ShapeClosestPoint(worldShape(), position);
}

void BoxCollider::SetSize(const Vector3& size) {
    shape_.size = Magnitudes(size);
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    shape_.radius = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    shape_.radius = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    shape_.height = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Error("CapsuleCollider direction must be 0, 1 or 2, got " + std::to_string(direction));
        // Returning before the write keeps the old axis and sends no ShapeChanged.
        return;
    }
    shape_.direction = direction;
    ShapeChanged();
}

}  // namespace engine
