#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class Tressik;
namespace engine {
class Rigidbody;
}

// Freezes a racer's rigid body (kinematic) while `pause` is requested, keeping its
// velocities; on release gives them back when `addForce` is set.
class RigidbodyPause : public engine::Component {
public:
    bool pause = false;
    engine::WeakRef<engine::Rigidbody> m_rigidbody;
    bool m_pausedState = false;
    engine::Vector3 m_velocity;
    engine::Vector3 m_angularVelocity;
    engine::WeakRef<Tressik> m_vehicle;
    bool addForce = false;

    void OnEnable() override;
    void FixedUpdate() override;
    void PauseAction(bool _active, bool _addForce) {
        pause = _active;
        addForce = _addForce;
    }
};
