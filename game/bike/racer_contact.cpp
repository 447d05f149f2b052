/*
 * Corrects a racer-to-racer contact after the solver has applied it. Both collision callbacks lead
 * to Limit, which works back to the velocity before the impulse and asks RacerContactRules how
 * much of the change to keep. The remainder is then removed from velocity and position alike.
 */
#include "game/bike/racer_contact.h"

#include "game/bike/tressik.h"
#include "platform/loop/time.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

using engine::Vector3;

void RacerContact::Awake() {
    bike_ = gameObject().GetComponent<Tressik>();
    body_ = gameObject().GetComponent<engine::Rigidbody>();
}

void RacerContact::OnCollisionEnter(const engine::Collision& collision) {
    Limit(collision);
}

void RacerContact::OnCollisionStay(const engine::Collision& collision) {
    Limit(collision);
}

void RacerContact::Limit(const engine::Collision& collision) {
    engine::Rigidbody* body = body_.get();
    // Written as a negated comparison so that a NaN mass is rejected along with zero; the impulse
    // is divided by it below.
    if (!body || body->isKinematic() || !(body->mass() > 0.0f)) return;
    // Only racers: walls, fences and the ground keep their full response.
    if (!collision.gameObject || !collision.gameObject->GetComponent<Tressik>()) return;
    // Impulse over mass is a velocity change: 300 on a mass of 150 gives 2. The body's velocity
    // already contains it, hence the subtraction for `before`.
    const Vector3 change = collision.impulse / body->mass();
    const Vector3 after = body->velocity();
    const Vector3 before = after - change;
    const Tressik* bike = bike_.get();
    const engine::Transform* heading = bike ? bike->bikeReferences.Rotator.get() : nullptr;
    const Vector3 forward = heading ? heading->forward() : transform().forward();
    const Vector3 kept = RacerContactRules::KeptChange(before, change, forward, limits);
    const Vector3 excess = change - kept;
    if (excess.sqrMagnitude() == 0.0f) return;
    body->SetVelocity(after - excess);
    // The step has already moved the body with the excess: 4 units per second over a 0.02 second
    // step is 0.08 units to take back.
    body->SetPosition(body->position() - excess * engine::Time::fixedDeltaTime());
}
