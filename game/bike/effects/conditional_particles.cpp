/*
 * Starts and stops particle systems to match a condition, checked on each Update call by the
 * owner. Play and Stop are called only when isEmitting() disagrees with the condition, so a
 * running system is not restarted every frame.
 */
#include "game/bike/effects/conditional_particles.h"

#include "platform/render/particle_system.h"

namespace Ferrowin {

void ConditionalParticles::Update() {
    for (const auto& ref : particles) {
        engine::ParticleSystem* system = ref.get();
        if (!system) continue;
        // Asked once for each live system, so the condition should be cheap and free of side
        // effects. It must not be an empty function, as calling one throws.
        if (condition()) {
            if (!system->isEmitting()) system->Play(false);
        } else if (system->isEmitting()) {
            system->Stop(false);
        }
    }
}

ConditionalParticle::ConditionalParticle(engine::ParticleSystem* part) : particles(part) {}

void ConditionalParticle::Update() {
    engine::ParticleSystem* system = particles.get();
    if (!system) return;
    if (condition()) {
        // Passes true here, where the list version passes false, so the children play and stop
        // with the system.
        if (!system->isEmitting()) system->Play(true);
    } else if (system->isEmitting()) {
        system->Stop(true);
    }
}

}  // namespace Ferrowin
