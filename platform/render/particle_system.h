#pragma once

#include "platform/core/random.h"
#include "platform/render/material.h"
#include "platform/render/particle_simulation.h"
#include "platform/scene/component.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };

// A simple particle emitter simulated on the CPU after LateUpdate (by the render system) and
// drawn as camera-facing soft quads; where nothing draws (headless) no particle is made.
class ParticleSystem final : public Component {
public:
    ~ParticleSystem() override;

    ParticleSettings main;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    MaterialPtr material;  // null draws plain colour
    uint32_t randomSeed = 0;

    // With children, the systems on child objects follow too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return simulation_.isPlaying(); }
    bool isEmitting() const { return simulation_.isEmitting(); }
    bool isStopped() const { return !isPlaying() && particleCount() == 0; }
    int particleCount() const { return static_cast<int>(simulation_.particles().size()); }
    // In world space, or in the object's space for a local system.
    const std::vector<Particle>& particles() const { return simulation_.particles(); }

    void Simulate(float dt);
    // A step where nothing draws the particles: only the emission clock runs.
    void Skip(float dt) { simulation_.Skip(dt, main); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Action>
    void ForEachSystem(bool withChildren, Action&& action);
    void EmitterPose(Vector3& origin, Quaternion& rotation) const;

    ParticleSimulation simulation_;
    Random random_;
    bool playedOnAwake_ = false;
};

}  // namespace engine
