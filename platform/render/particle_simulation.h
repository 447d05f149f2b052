#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

// What a simple particle system emits: a steady rate of particles leaving the emitter in a
// cone about its forward axis, each with the start values and falling with gravity times
// `gravityModifier`.
struct ParticleSettings {
    float duration = 5.0f;  // one cycle of emission, seconds
    bool looping = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float rateOverTime = 10.0f;  // particles per second while emitting
    int maxParticles = 1000;
    float gravityModifier = 0.0f;
    float coneAngle = 25.0f;  // degrees off the forward axis
    // Added to every particle's own velocity, in the emitter's axes, over its whole life.
    Vector3 velocityOverLifetime;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    Color color = Color::white();
};

// The particles of one system, stepped on the CPU. Playing emits for `duration` (for ever when
// looping); a stopped or finished system keeps stepping its particles until they die.
class ParticleSimulation {
public:
    void Play();
    // Stops emitting; `clear` also removes every particle at once.
    void Stop(bool clear);
    void Clear();

    // Ages and moves the particles by `dt`, drops the dead, then emits what the rate gives
    // over `dt` from the emitter's pose (fractions carry over to the next step).
    void Simulate(float dt, const ParticleSettings& settings, const Vector3& origin,
                  const Quaternion& rotation, const Vector3& gravity, Random& random);
    // The same step for a system nobody sees: the emission clock runs as in Simulate, but no
    // particle is made and those alive go, so it plays only while it emits.
    // Inline: headless, every system skips every frame.
    void Skip(float dt, const ParticleSettings& settings) {
        if (dt <= 0.0f) return;
        particles_.clear();
        emitCarry_ = 0.0f;
        if (emitting_) {
            time_ += dt;
            if (!settings.looping && time_ >= settings.duration) emitting_ = false;
        }
        playing_ = emitting_;
    }
    // Emits `count` particles at once, within `maxParticles`.
    void Emit(int count, const ParticleSettings& settings, const Vector3& origin,
              const Quaternion& rotation, Random& random);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
