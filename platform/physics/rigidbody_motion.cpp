/*
 * Turns a step's collected forces into the velocity a body carries on with. PendingForces sums
 * each mode separately, because the modes differ in how mass and time enter; IntegrateVelocity
 * then weighs the sums, applies drag, caps the spin and applies the axis factors. The functions
 * keep no state, so a caller has to clear the sums after using them.
 */
#include "platform/physics/rigidbody_motion.h"

namespace engine {

Vector3 LinearFactor(RigidbodyConstraints c) {
    return {HasConstraints(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasConstraints(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasConstraints(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

Vector3 AngularFactor(RigidbodyConstraints c) {
    return {HasConstraints(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasConstraints(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasConstraints(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

void PendingForces::AddForce(const Vector3& value, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            force += value;
            break;
        case ForceMode::Acceleration:
            acceleration += value;
            break;
        case ForceMode::Impulse:
            impulse += value;
            break;
        case ForceMode::VelocityChange:
            velocityChange += value;
            break;
    }
}

void PendingForces::AddTorque(const Vector3& value, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            torque += value;
            break;
        case ForceMode::Acceleration:
            angularAcceleration += value;
            break;
        case ForceMode::Impulse:
            angularImpulse += value;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange += value;
            break;
    }
}

bool PendingForces::empty() const {
    auto isZero = [&](const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; };
    return isZero(force) && isZero(acceleration) && isZero(impulse) && isZero(velocityChange) &&
           isZero(torque) && isZero(angularAcceleration) && isZero(angularImpulse) &&
           isZero(angularVelocityChange);
}

float DragFactor(float drag, float dt) {
    if (drag <= 0.0f) return 1.0f;
    // Stays between 0 and 1 however large the drag: drag 100 at dt 0.02 gives 1/3, where 1 - dt *
    // drag would give -1 and reverse the motion.
    return 1.0f / (1.0f + dt * drag);
}

Vector3 ClampAngularVelocity(const Vector3& angular, float maxAngularVelocity) {
    const float limit = maxAngularVelocity > 0.0f ? maxAngularVelocity : 0.0f;
    const float speed = angular.magnitude();
    // A limit of 0 lets only a zero spin through here; others are scaled to zero below.
    if (speed <= limit) return angular;
    return speed > 0.0f ? angular * (limit / speed) : angular;
}

BodyVelocity IntegrateVelocity(const BodyVelocity& start, const MotionParameters& p,
                               const PendingForces& f, float dt) {
    const float inverseMass = p.mass > 0.0f ? 1.0f / p.mass : 0.0f;
    // With mass 2 and dt 0.02, a force of 10 adds 0.1 while an impulse of 10 adds 5.
    Vector3 linear = start.linear + (f.force * inverseMass + f.acceleration + p.gravity) * dt +
                     f.impulse * inverseMass + f.velocityChange;
    Vector3 angular = start.angular + p.inverseInertiaWorld * (f.torque * dt + f.angularImpulse) +
                      f.angularAcceleration * dt + f.angularVelocityChange;
    linear *= DragFactor(p.drag, dt);
    angular *= DragFactor(p.angularDrag, dt);
    // Capped before frozen axes are zeroed, so they still count towards the speed: (6, 8, 0) with
    // limit 5 becomes (3, 4, 0), then (0, 4, 0) if x is frozen.
    angular = ClampAngularVelocity(angular, p.maxAngularVelocity);
    return {Vector3::Scale(linear, p.linearFactor), Vector3::Scale(angular, p.angularFactor)};
}

}  // namespace engine
