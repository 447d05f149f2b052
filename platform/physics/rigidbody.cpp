/*
 * Gives a body one interface whether or not it is simulated. While entry_ is null, velocities and
 * sleep live in the fields here; once it is set, reads and writes go to the Bullet body behind it,
 * and world_ must be set too. Forces and Move targets are only stored for the next step, while
 * changes of mass, mode, constraints or centre are reported to the world. When compoundDirty is
 * set, the pose is read from the transform instead of the body.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
constexpr float kMinimumMass = 1e-7f;
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::SetMass(float mass) {
    // Infinity passes the first test and is caught by isfinite, so it too ends as the minimum. The
    // stored mass is therefore finite and above zero, and 1 / mass is at most about 1e7.
    if (!(mass >= kMinimumMass) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody \"" + gameObject().name() + "\": mass " + std::to_string(mass) +
                     " is raised to the minimum of 1e-7");
        mass = kMinimumMass;
    }
    mass_ = mass;
    PropertiesChanged();
}

// Only stored, with no call to the world, unlike mass or constraints.
void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
}
void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
}
void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    if (!isKinematic) {
        velocity_ = Vector3::zero();
        angularVelocity_ = Vector3::zero();
    }
    // Comes last, when the mode and the cleared velocities are both in place.
    PropertiesChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Drops bits that are no known flag: 129 & 126 gives None.
    constraints_ = constraints & RigidbodyConstraints::FreezeAll;
    PropertiesChanged();
}

// True only with all three rotation axes frozen; FreezeRotationX alone gives false.
bool Rigidbody::freezeRotation() const {
    return HasConstraints(constraints_, RigidbodyConstraints::FreezeRotation);
}

// Unfreezing also clears single-axis rotation flags set earlier; position flags stay.
void Rigidbody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetMaxAngularVelocity(float maxAngularVelocity) {
    maxAngularVelocity_ = maxAngularVelocity > 0.0f ? maxAngularVelocity : 0.0f;
}

Vector3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_) return *customCenterOfMass_;
    return entry_ ? entry_->computedCenter : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(const Vector3& localCenter) {
    customCenterOfMass_ = localCenter;
    ShapeChanged();
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_.reset();
    ShapeChanged();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // A Bullet body's origin is its centre of mass, so no offset is needed here.
    if (entry_ && !entry_->compoundDirty)
        return FromBullet(entry_->body->getWorldTransform().getOrigin());
    return position() + rotation() * centerOfMass();
}

Vector3 Rigidbody::velocity() const {
    return entry_ ? FromBullet(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Without this a kinematic body would take a velocity that its transform does not follow.
    if (isKinematic_) return;
    if (!entry_) {
        velocity_ = velocity;
        return;
    }
    entry_->body->setLinearVelocity(ToBullet(velocity));
    // Bullet does not move a sleeping body, so the new velocity would have no effect without
    // waking it.
    entry_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return entry_ ? FromBullet(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (isKinematic_) return;
    if (!entry_) {
        angularVelocity_ = angularVelocity;
        return;
    }
    entry_->body->setAngularVelocity(ToBullet(angularVelocity));
    entry_->body->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Spin adds angular x arm: velocity (3, 0, 0), spin (0, 2, 0) and arm (1, 0, 0) give (3, 0,
    // -2).
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::position() const {
    if (entry_ && !entry_->compoundDirty) return world_->impl_->BodyObjectPose(*entry_).position;
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    if (entry_ && !entry_->compoundDirty) return world_->impl_->BodyObjectPose(*entry_).rotation;
    return transform().rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    Transform& t = transform();
    t.SetPosition(position);
    if (!entry_) return;
    // Read back from the transform after the write, so the pose is complete and keeps the current
    // rotation.
    entry_->written = {t.position(), t.rotation()};
    world_->impl_->TeleportBody(*entry_, entry_->written, false);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    Transform& t = transform();
    t.SetRotation(rotation);
    if (!entry_) return;
    entry_->written = {t.position(), t.rotation()};
    world_->impl_->TeleportBody(*entry_, entry_->written, false);
}

// A second call before the step replaces the first target.
void Rigidbody::MovePosition(const Vector3& position) {
    movePosition_ = position;
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
    moveRotation_ = rotation;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!isKinematic_) pending_.AddForce(force, mode);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turned to world axes now; a later rotation of the body does not turn the stored force.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!isKinematic_) pending_.AddTorque(torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (isKinematic_) return;
    pending_.AddForce(force, mode);
    // A force (0, 10, 0) applied 2 along x from the centre adds the torque (0, 0, 20).
    pending_.AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

bool Rigidbody::IsSleeping() const {
    if (isKinematic_) return false;
    return entry_ ? !entry_->body->isActive() : sleeping_;
}

void Rigidbody::Sleep() {
    if (isKinematic_) return;
    sleeping_ = true;
    velocity_ = angularVelocity_ = Vector3::zero();
    if (!entry_) return;
    entry_->body->setLinearVelocity(btVector3(0, 0, 0));
    entry_->body->setAngularVelocity(btVector3(0, 0, 0));
    entry_->body->setActivationState(ISLAND_SLEEPING);
    // Otherwise forces added before the call would still be waiting for the next step.
    pending_.Clear();
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    if (entry_ && !isKinematic_) entry_->body->activate(true);
}

void Rigidbody::OnEnable() {
    // With no current world the body stays outside and keeps using its own fields.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::PropertiesChanged() {
    if (world_) world_->PropertiesChanged(*this);
}

void Rigidbody::ShapeChanged() {
    if (world_) world_->ShapeChanged(*this);
}

}  // namespace engine
