#pragma once

#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/collision_mesh.h"

namespace engine {

// A triangle-mesh collider for static geometry (the track). On a rigid body it follows the
// body but adds no mass; only kinematic bodies should carry one. A missing, empty or
// broken mesh collides with nothing (a broken one is reported in the log).
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);

    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& position) const override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace engine
