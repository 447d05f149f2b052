#pragma once

#include "platform/math/vector3.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, over the step, scaled by 1 / mass
    Acceleration,    // over the step, whatever the mass
    Impulse,         // at once, scaled by 1 / mass
    VelocityChange,  // at once, whatever the mass
};

// Per world axis.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a)) &
           RigidbodyConstraints::FreezeAll;
}
// True when every flag of `flags` is set in `set`.
constexpr bool HasConstraints(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) == flags;
}
// 1 for a free axis, 0 for a frozen one.
Vector3 LinearFactor(RigidbodyConstraints constraints);
Vector3 AngularFactor(RigidbodyConstraints constraints);

// A 3x3 matrix by rows; the world-space inverse inertia of a body.
struct Matrix3 {
    Vector3 row0{1.0f, 0.0f, 0.0f};
    Vector3 row1{0.0f, 1.0f, 0.0f};
    Vector3 row2{0.0f, 0.0f, 1.0f};
    Vector3 operator*(const Vector3& v) const {
        return {Vector3::Dot(row0, v), Vector3::Dot(row1, v), Vector3::Dot(row2, v)};
    }
};

// Forces and torques added since the last step, by mode. Torques added "at a position" are
// their moment about the centre of mass, in the same mode as the force.
struct PendingForces {
    Vector3 force;
    Vector3 acceleration;
    Vector3 impulse;
    Vector3 velocityChange;
    Vector3 torque;
    Vector3 angularAcceleration;
    Vector3 angularImpulse;
    Vector3 angularVelocityChange;

    void AddForce(const Vector3& value, ForceMode mode);
    void AddTorque(const Vector3& value, ForceMode mode);
    bool empty() const;
    void Clear() { *this = PendingForces{}; }
};

struct BodyVelocity {
    Vector3 linear;
    Vector3 angular;  // radians per second, world axes
};

struct MotionParameters {
    float mass = 1.0f;
    Matrix3 inverseInertiaWorld;
    Vector3 gravity;  // zero when the body does not use gravity
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;
    Vector3 linearFactor = Vector3::one();
    Vector3 angularFactor = Vector3::one();
};

// The velocity a body enters the solver with: the pending forces and gravity added, then
// drag as 1 / (1 + dt * drag), the angular speed capped and frozen axes zeroed.
BodyVelocity IntegrateVelocity(const BodyVelocity& start, const MotionParameters& parameters,
                               const PendingForces& forces, float dt);
// The factor a velocity is multiplied by in one step of drag.
float DragFactor(float drag, float dt);
// The angular velocity scaled down to at most `maxAngularVelocity` (negatives count as 0).
Vector3 ClampAngularVelocity(const Vector3& angular, float maxAngularVelocity);

}  // namespace engine
