#pragma once

#include <functional>
#include <vector>

#include "platform/scene/weak_ref.h"

namespace engine {
class ParticleSystem;
}

namespace Ferrowin {

// Particle systems that emit while a condition holds.
class ConditionalParticles {
public:
    std::function<bool()> condition = [] { return false; };
    std::vector<engine::WeakRef<engine::ParticleSystem>> particles;

    ConditionalParticles() = default;
    explicit ConditionalParticles(std::vector<engine::WeakRef<engine::ParticleSystem>> parts)
        : particles(std::move(parts)) {}
    void Update();
};

// One particle system, with its children, that emits while a condition holds.
class ConditionalParticle {
public:
    std::function<bool()> condition = [] { return false; };
    engine::WeakRef<engine::ParticleSystem> particles;

    ConditionalParticle() = default;
    explicit ConditionalParticle(engine::ParticleSystem* part);
    void Update();
};

}  // namespace Ferrowin
