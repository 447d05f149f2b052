/*
 * Turns component calls into playback commands queued on the audio system, and reads positions
 * back from the status it reports. Commands need system_, which is present only while the source
 * is registered. Time in seconds is converted to and from frames at the rate of the sound in use.
 */
#include "platform/audio/audio_source.h"

#include <cmath>
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace engine {

AudioSource::~AudioSource() {
    if (system_) system_->Remove(*this);
}

void AudioSource::OnEnable() {
    if (AudioSystem* system = AudioSystem::Current(); system && !system_) system->Add(*this);
    // Play needs system_, so it follows registration. This runs on every enable, not just the
    // first.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    if (system_) system_->Remove(*this);
}

// A disabled or inactive source gets a warning; an enabled one that has no audio system fails
// silently.
bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return system_ != nullptr;
    Log::Warning(std::string("AudioSource on \"") + gameObject().name() + "\" cannot " + what +
                 ": the source is disabled or its object inactive");
    return false;
}

void AudioSource::Play() {
    if (CanPlay("play")) playback_.Play(system_->pending(), clip);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (CanPlay("play a one-shot")) playback_.PlayOneShot(system_->pending(), oneShot, volumeScale);
}

void AudioSource::Stop() {
    if (system_) playback_.Stop(system_->pending());
}

void AudioSource::Pause() {
    if (system_) playback_.Pause(system_->pending());
}

void AudioSource::UnPause() {
    if (system_) playback_.UnPause(system_->pending());
}

bool AudioSource::isPlaying() const {
    if (!system_) return false;
    // The latest status is taken in first, so the answer does not rest on an older report.
    system_->ReceiveStatus();
    return playback_.isPlaying();
}

// The main sound being played takes precedence over clip, which may have been reassigned since;
// with neither, the rate is 0 and callers stop there.
int AudioSource::PositionFrequency() const {
    if (playback_.main()) return playback_.main()->frequency;
    return clip ? clip->frequency() : 0;
}

int64_t AudioSource::PositionLength() const {
    if (playback_.main()) return playback_.main()->length;
    return clip ? clip->samples() : 0;
}

int AudioSource::timeSamples() const {
    if (system_) system_->ReceiveStatus();
    return static_cast<int>(playback_.frame());
}

float AudioSource::time() const {
    const int frequency = PositionFrequency();
    if (frequency <= 0) return 0.0f;
    // Frame 24000 at 48000 Hz gives 0.5 seconds.
    return static_cast<float>(timeSamples()) / static_cast<float>(frequency);
}

void AudioSource::SetTimeSamples(int frames) {
    if (!system_) return;
    const int64_t length = PositionLength();
    if (length <= 0) return;
    int64_t at = frames;
    if (at < 0 || at >= length) {
        // The last valid frame is length - 1: for a clip of 1000 frames, 1000 becomes 999 and -5
        // becomes 0.
        at = at < 0 ? 0 : length - 1;
        Log::Warning("AudioSource on \"" + gameObject().name() + "\": position " +
                     std::to_string(frames) + " is outside the clip; using " + std::to_string(at));
    }
    playback_.Seek(system_->pending(), at);
}

void AudioSource::SetTime(float seconds) {
    const int frequency = PositionFrequency();
    if (frequency <= 0 || !std::isfinite(seconds)) return;
    // 1.5 seconds at 44100 Hz is frame 66150. The upper bound is the largest float below 2^31, so
    // the cast to int stays in range; larger negatives become -1, which is still outside the clip
    // and gets reported.
    const float frames = seconds * static_cast<float>(frequency);
    // Far outside the clip either way: let SetTimeSamples clamp and report it.
    const float bounded = std::fmax(-1.0f, std::fmin(frames, 2147483520.0f));
    SetTimeSamples(static_cast<int>(bounded));
}

}  // namespace engine
