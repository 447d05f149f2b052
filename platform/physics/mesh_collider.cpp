/*
 * Holds a shared mesh and answers bounds queries from its vertices in world space.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/scene/transform.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

Bounds MeshCollider::bounds() const {
    const Transform& t = transform();
    // Without vertices the box shrinks to the transform's position.
    if (!mesh_ || mesh_->vertices.empty()) return Bounds(t.position(), Vector3::zero());
    const Matrix4x4& toWorld = t.localToWorldMatrix();
    Bounds box(toWorld.MultiplyPoint3x4(mesh_->vertices.front()), Vector3::zero());
    // Each vertex is transformed by itself, which fits a rotated mesh more tightly than turning
    // its local box would.
    for (const Vector3& v : mesh_->vertices) box.Encapsulate(toWorld.MultiplyPoint3x4(v));
    return box;
}

Vector3 MeshCollider::ClosestPoint(const Vector3& position) const {
    return ClosestPointOnBounds(position);
}

}  // namespace engine
