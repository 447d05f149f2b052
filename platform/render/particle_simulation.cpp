/*
 * Steps one emitter's particles on the CPU. Simulate ages and moves the living, drops the dead,
 * then turns elapsed time into a whole number of births for Emit to add at the given pose. While
 * emitting_ is set births go on; in Simulate playing_ outlasts it until the last particle dies,
 * whereas Stop ends both at once.
 */
#include "platform/render/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

void ParticleSimulation::Play() {
    // Play during emission leaves the clock alone; otherwise a new cycle starts and particles
    // still alive stay.
    if (!emitting_) {
        time_ = 0.0f;
        emitCarry_ = 0.0f;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSimulation::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    if (clear) Clear();
}

void ParticleSimulation::Clear() {
    particles_.clear();
    emitCarry_ = 0.0f;
}

void ParticleSimulation::Simulate(float dt, const ParticleSettings& settings, const Vector3& origin,
                                  const Quaternion& rotation, const Vector3& gravity,
                                  Random& random) {
    if (dt <= 0.0f) return;
    const Vector3 fall = gravity * (settings.gravityModifier * dt);
    // Drift goes into the position only, never into the stored velocity, so unlike gravity it does
    // not build up step by step.
    const Vector3 drift = rotation * settings.velocityOverLifetime;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += fall;
        p.position += (p.velocity + drift) * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (!emitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    float emitTime = dt;
    time_ += dt;
    // With duration 5, a step of 0.2 that brings time_ to 5.1 emits for 0.2 - 0.1 = 0.1 seconds.
    if (!settings.looping && time_ >= settings.duration) {
        // Only the part of the step inside the cycle emits.
        emitTime = Mathf::Max(0.0f, dt - (time_ - settings.duration));
        emitting_ = false;
    }
    emitCarry_ += Mathf::Max(0.0f, settings.rateOverTime) * emitTime;
    // A hair of slack so a rate that sums to a whole number over a run emits exactly that.
    const float whole = std::floor(emitCarry_ + 1e-4f);
    // At rate 10 and steps of 0.016 the carry grows by 0.16; the seventh step reaches 1.12, emits
    // one and keeps 0.12.
    emitCarry_ -= whole;
    Emit(static_cast<int>(whole), settings, origin, rotation, random);
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSimulation::Emit(int count, const ParticleSettings& settings, const Vector3& origin,
                              const Quaternion& rotation, Random& random) {
    // Room is negative when maxParticles was lowered below the living count; the loop then adds
    // nothing.
    const int room = settings.maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        // A direction in the cone: tilt off forward, then spin about it.
        const float tilt = random.Range(0.0f, settings.coneAngle);
        const float spin = random.Range(0.0f, 360.0f);
        const Vector3 local = Quaternion::AngleAxis(spin, Vector3::forward()) *
                              (Quaternion::AngleAxis(tilt, Vector3::right()) * Vector3::forward());
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * settings.startSpeed;
        p.remainingLifetime = settings.startLifetime;
        p.startLifetime = settings.startLifetime;
        p.size = settings.startSize;
        p.color = settings.startColor;
        particles_.push_back(p);
    }
}

}  // namespace engine
