/*
 * Moves a stored level and pitch at fixed rates, writes them to the source, and starts or stops
 * the source as the level leaves or reaches zero.
 */
#include "game/bike/engine/conditional_sound.h"

#include <cmath>

#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/mathf.h"

namespace Ferrowin {

namespace Mathf = engine::Mathf;

ConditionalSound::ConditionalSound(engine::AudioSource* source) : snd(source) {}

ConditionalSound::ConditionalSound(engine::AudioSource* source, float maxV)
    : snd(source), maxVolume(maxV) {}

ConditionalSound::ConditionalSound(engine::AudioSource* source, float on, float off)
    : snd(source), onRate(on), offRate(off) {}

ConditionalSound::ConditionalSound(engine::AudioSource* source, float maxV, float on, float off)
    : snd(source), maxVolume(maxV), onRate(on), offRate(off) {}

void ConditionalSound::Update(float dt) {
    pitchInverted_ = onPitch < offPitch;
    engine::AudioSource* source = snd.get();
    // Without a source the level and pitch stand still.
    if (!source) return;
    volume_ += condition() ? onRate * dt : -offRate * dt;
    // The clamp lands exactly on 0, which the equality test below needs in order to stop the
    // source.
    volume_ = Mathf::Clamp(volume_, 0.0f, maxVolume);
    // The power bends the linear fade: a level of 0.5 with power 2 plays at 0.25.
    source->volume = std::pow(volume_, volumePower) * SoundManager::Volume();
    // When the on pitch is the lower one, the steps change sign and the bounds swap, so rates stay
    // positive and the clamp gets its lower bound first.
    if (pitchInverted_) {
        pitch_ += condition() ? -onPitchRate * dt : offPitchRate * dt;
        pitch_ = Mathf::Clamp(pitch_, onPitch, offPitch);
    } else {
        pitch_ += condition() ? onPitchRate * dt : -offPitchRate * dt;
        pitch_ = Mathf::Clamp(pitch_, offPitch, onPitch);
    }
    source->pitch = pitch_;
    if (volume_ > 0.0f && !source->isPlaying())
        source->Play();
    else if (volume_ == 0.0f && source->isPlaying())
        source->Stop();
}

}  // namespace Ferrowin
