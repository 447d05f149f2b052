/*
 * Tests the bike's heading and velocity against the walls it touches, and the first contact that
 * FenceGlanceRules accepts turns the heading and replaces the velocity. Enter and Stay events
 * share this path, so the correction can repeat while the touch lasts. Awake must have found both
 * the bike and its body on the same object, or nothing happens.
 */
#include "game/bike/fence_glance.h"

#include "game/bike/fence_glance_rules.h"
#include "game/bike/tressik.h"
#include "platform/math/mathf.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

using engine::Vector3;

namespace {
// Steeper contact normals are ground, not wall.
constexpr float kWallNormalUp = 0.5f;
}  // namespace

void FenceGlanceContact::Awake() {
    bike_ = gameObject().GetComponent<Tressik>();
    body_ = gameObject().GetComponent<engine::Rigidbody>();
}

void FenceGlanceContact::OnCollisionEnter(const engine::Collision& collision) {
    Glance(collision);
}

void FenceGlanceContact::OnCollisionStay(const engine::Collision& collision) {
    Glance(collision);
}

void FenceGlanceContact::Glance(const engine::Collision& collision) {
    Tressik* bike = bike_.get();
    engine::Rigidbody* body = body_.get();
    if (!bike || !body || !bike->enabled() || body->isKinematic()) return;
    // Racers keep to their own contact rule.
    if (!collision.gameObject || collision.gameObject->GetComponent<Tressik>()) return;
    engine::Transform* heading = bike->bikeReferences.Rotator.get();
    if (!heading) return;
    for (const engine::ContactPoint& contact : collision.contacts) {
        // For a unit normal, 0.5 means a lean of 30° from level. Abs makes ceilings drop out along
        // with ground.
        if (engine::Mathf::Abs(contact.normal.y) >= kWallNormalUp) continue;
        const FenceGlance glance =
            FenceGlanceRules::Glance(heading->forward(), body->velocity(), contact.normal);
        if (!glance.glances) continue;
        heading->Rotate(Vector3::up(), glance.turnDegrees, engine::Space::World);
        body->SetVelocity(glance.velocity);
        return;  // one turn per contact and step
    }
}
