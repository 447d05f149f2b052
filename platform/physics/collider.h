#pragma once

#include "platform/math/bounds.h"
#include "platform/math/vector3.h"
#include "platform/physics/physic_material.h"
#include "platform/scene/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderEntry;

// Base of every collider. A collider belongs to the nearest rigid body on its object or
// above it; without one it is static. The world works this out when colliders and bodies
// come or go, so a collider moved under another body changes hands when re-enabled.
// Disabling the component or its object takes it out of the world.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);

    // The rigid body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    // The world-space box around the collider at its transform's current pose.
    virtual Bounds bounds() const = 0;
    // The point on (or in) the collider nearest to `position`; a mesh collider answers
    // with the nearest point of its bounds.
    virtual Vector3 ClosestPoint(const Vector3& position) const = 0;
    Vector3 ClosestPointOnBounds(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // Tells the world the shape must be rebuilt.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;

    bool isTrigger_ = false;
    PhysicMaterial material_;
    PhysicsWorld* world_ = nullptr;
    ColliderEntry* entry_ = nullptr;
};

}  // namespace engine
