/*
 * Carries a racer through a crash: TakeDame switches the bike and its input off, throws the body
 * and starts RespawnLater, which hands the racer back through the hub's OnRespawn. isDead spans
 * that time and makes both TakeDame and Collission ignore further contacts.
 */
#include "game/race/core/ai_collision_detect.h"

#include "game/bike/effects/kart_effects.h"
#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/race_sounds.h"
#include "game/race/drivers/kart_input.h"
#include "platform/loop/routine.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

using engine::Vector3;

Vector3 AICollisionDetect::Throw(const Vector3& pos, const Vector3& racer,
                                 const Vector3& relativeVelocity) {
    // A relative speed of 10 counts as 6, so a racer level with the contact, on its +x side, is
    // thrown at (6, 6, 0). The floor of 1 gives even a crash at no speed some lift.
    const float v = engine::Mathf::Clamp(relativeVelocity.magnitude(), 1.0f, 6.0f);
    return (Vector3::Normalize(racer - pos) + Vector3::up()) * v;
}

void AICollisionDetect::TakeDame(const Vector3& pos, const Vector3& realativeVelocity) {
    CarPropManager* hub = carPropManager.get();
    if (!hub || isDead) return;
    RaceSounds::Destroy();
    // Set before the throw, so later contacts of the same crash start no second respawn.
    isDead = true;
    if (hub->m_effects) hub->m_effects->PlayBrokenParticles(pos);
    if (Tressik* bike = hub->m_controller.get()) bike->SetEnabled(false);
    if (hub->m_input) hub->m_input->SetEnabled(false);
    if (engine::Rigidbody* body = hub->m_rigidbody.get()) {
        const Vector3 w = Throw(pos, hub->transform().position(), realativeVelocity);
        body->AddForce(w, engine::ForceMode::VelocityChange);
        body->AddTorque(w * 0.5f, engine::ForceMode::VelocityChange);
    }
    StartCoroutine(RespawnLater());
}

engine::Routine AICollisionDetect::RespawnLater() {
    co_await engine::WaitForSeconds(kRespawnSeconds);
    isDead = false;
    // Looked up again because the hub may have gone during the wait.
    CarPropManager* hub = carPropManager.get();
    if (!hub) co_return;
    if (engine::Rigidbody* body = hub->m_rigidbody.get()) body->SetIsKinematic(true);
    hub->OnRespawn();
}

void AICollisionDetect::Collission(const Vector3& forDir) {
    CarPropManager* hub = carPropManager.get();
    if (isDead || !hub) return;
    if (engine::Rigidbody* body = hub->m_rigidbody.get())
        body->AddForce(forDir, engine::ForceMode::Impulse);
}
