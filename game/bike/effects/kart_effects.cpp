/*
 * Two particle systems are updated every frame and the others play once when called. Awake gives
 * the boost and throttle systems their conditions, which read isBoosting and targetAccel afresh
 * whenever they are asked, and LateUpdate drives both.
 */
#include "game/bike/effects/kart_effects.h"

#include "game/bike/tressik.h"
#include "platform/math/quaternion.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Ferrowin {

using engine::Quaternion;
using engine::Vector3;

void KartEffects::Awake() {
    if (!theKart) theKart = gameObject().GetComponent<Tressik>();
    boostParticles.condition = [this] { return isBoosting; };
    throttlehParticles.condition = [this] {
        // Boost must be off, so the two conditions never hold together. An unset targetAccel gives
        // false instead of a call on an empty function.
        return targetAccel && targetAccel() > 0.0f && !isBoosting;
    };
}

void KartEffects::LateUpdate() {
    if (!theKart || !targetAccel) return;
    boostParticles.Update();
    throttlehParticles.Update();
}

void KartEffects::PlayBrokenParticles(const Vector3& _pos) {
    engine::ParticleSystem* fire = fireBrakePaticle.get();
    if (!fire) return;
    engine::Transform& at = fire->transform();
    at.SetPosition(_pos);
    const Vector3 look = transform().position() - _pos;
    // The fire faces from the crash point to the bike. When the two nearly coincide there is no
    // direction, so the last rotation stays.
    if (look.magnitude() > 0.00001f) at.SetRotation(Quaternion::LookRotation(look, Vector3::up()));
    fire->Play();
}

void KartEffects::PlayCollisionParticles(const Vector3& pos, const Vector3& dir) {
    engine::ParticleSystem* sparks = collisionParticles.get();
    if (!sparks) return;
    sparks->transform().SetPosition(pos);
    const Vector3 facing = dir.magnitude() < 0.00001f ? Vector3::zero() : dir.normalized();
    if (facing != Vector3::zero())
        sparks->transform().SetRotation(Quaternion::LookRotation(facing, Vector3::up()));
    sparks->Play();
}

void KartEffects::OnTriggerItem(int itemType, const Vector3& /*_pos*/) {
    // With three entries, types 0 to 2 pass while -1 and 3 play nothing.
    if (itemType < 0 || itemType >= static_cast<int>(itemListParticles.size())) return;
    if (engine::ParticleSystem* burst = itemListParticles[static_cast<size_t>(itemType)].get())
        burst->Play();
}

}  // namespace Ferrowin
