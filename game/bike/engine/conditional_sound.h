#pragma once

#include <functional>

#include "platform/scene/weak_ref.h"

namespace engine {
class AudioSource;
}

namespace Ferrowin {

// A sound that fades in while its condition holds and out when it does not, with its pitch
// sliding between an on and an off value.
class ConditionalSound {
public:
    std::function<bool()> condition = [] { return false; };
    engine::WeakRef<engine::AudioSource> snd;
    float maxVolume = 1.0f;
    float volumePower = 2.0f;
    float onRate = 1.0f;  // volume per second
    float offRate = 1.0f;
    float onPitch = 1.0f;
    float offPitch = 1.0f;
    float onPitchRate = 1.0f;  // pitch per second
    float offPitchRate = 1.0f;

    ConditionalSound() = default;
    explicit ConditionalSound(engine::AudioSource* source);
    ConditionalSound(engine::AudioSource* source, float maxV);
    ConditionalSound(engine::AudioSource* source, float on, float off);
    ConditionalSound(engine::AudioSource* source, float maxV, float on, float off);

    // Once per frame by its owner; `dt` is the frame time.
    void Update(float dt);

    float volume() const { return volume_; }
    float pitch() const { return pitch_; }
    bool pitchInverted() const { return pitchInverted_; }

private:
    float volume_ = 0.0f;
    float pitch_ = 1.0f;
    bool pitchInverted_ = false;
};

}  // namespace Ferrowin
