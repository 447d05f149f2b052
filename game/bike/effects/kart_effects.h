#pragma once

#include <functional>
#include <vector>

#include "game/bike/effects/conditional_particles.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class Tressik;
namespace engine {
class ParticleSystem;
}

namespace Ferrowin {

// The bike's particles: boost flames and exhaust while the throttle is open, the fire and
// smoke of a broken bike at its crash point, sparks, and the pick-up bursts by item type.
class KartEffects : public engine::Component {
public:
    engine::WeakRef<Tressik> theKart;
    // The driver's throttle target, as the racer's input holds it.
    std::function<float()> targetAccel;
    engine::WeakRef<engine::ParticleSystem> fireBrakePaticle;
    ConditionalParticles boostParticles;
    ConditionalParticles throttlehParticles;
    bool moveParticlesWithDrift = true;
    engine::WeakRef<engine::ParticleSystem> collisionParticles;
    // By item type: coin 0, cash 1, nitro 2.
    std::vector<engine::WeakRef<engine::ParticleSystem>> itemListParticles;
    bool isBoosting = false;

    void Awake() override;
    void LateUpdate() override;

    void PlayBrokenParticles(const engine::Vector3& _pos);
    void PlayCollisionParticles(const engine::Vector3& pos, const engine::Vector3& dir);
    // A type without a burst plays nothing.
    void OnTriggerItem(int itemType, const engine::Vector3& _pos);
};

}  // namespace Ferrowin
