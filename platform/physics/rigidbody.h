#pragma once

#include <optional>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/rigidbody_motion.h"
#include "platform/scene/component.h"

namespace engine {

class PhysicsWorld;
struct BodyEntry;

// A simulated body. It moves its object's transform and carries every collider on its
// object and on child objects without a body of their own, as one compound shape.
// Forces are collected and act in the next fixed step; velocities set here act at once.
// Angular velocities are in radians per second; constraints freeze world axes. Which
// layers the body collides with follows the layer of the body's own object.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Masses below 1e-7 (and non-finite ones) are raised to 1e-7 with a log line.
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // A kinematic body follows its transform (or MovePosition/MoveRotation) and pushes
    // dynamic bodies; forces and velocity writes are ignored. Leaving kinematic mode starts
    // the body at rest unless velocities are set afterwards.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float maxAngularVelocity);

    // Local to the object; computed from the colliders until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& localCenter);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    // Velocity of the body at a world point, spin included.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The body's pose; setting it teleports the body and its transform at once.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body to the pose in the next step: a kinematic body sweeps there and
    // pushes what it meets, a dynamic one is placed there keeping its velocity.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // The force at a world point: the force plus its moment about the centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;

    void PropertiesChanged();
    void ShapeChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    std::optional<Vector3> customCenterOfMass_;
    // Held here while the body is outside a world.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool sleeping_ = false;

    PendingForces pending_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;

    PhysicsWorld* world_ = nullptr;
    BodyEntry* entry_ = nullptr;
};

}  // namespace engine
