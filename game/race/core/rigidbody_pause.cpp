/*
 * Acts once per change of the pause request, on the next physics step, with m_pausedState
 * remembering which side the body is on.
 */
#include "game/race/core/rigidbody_pause.h"

#include "game/bike/tressik.h"
#include "platform/physics/rigidbody.h"

void RigidbodyPause::OnEnable() {
    m_rigidbody = GetComponent<engine::Rigidbody>();
    m_vehicle = GetComponent<Tressik>();
}

void RigidbodyPause::FixedUpdate() {
    engine::Rigidbody* body = m_rigidbody.get();
    if (!body) return;
    if (pause && !m_pausedState) {
        m_velocity = body->velocity();
        m_angularVelocity = body->angularVelocity();
        m_pausedState = true;
        body->SetIsKinematic(true);
    } else if (!pause && m_pausedState) {
        // Released first, because forces do not move a kinematic body; VelocityChange ignores
        // mass, so the stored values return unscaled.
        body->SetIsKinematic(false);
        if (addForce) {
            body->AddForce(m_velocity, engine::ForceMode::VelocityChange);
            body->AddTorque(m_angularVelocity, engine::ForceMode::VelocityChange);
        }
        m_pausedState = false;
    }
}
