#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/source_playback.h"
#include "platform/audio/spatial_audio.h"
#include "platform/scene/component.h"

namespace engine {

class AudioSystem;

// Plays clips from the object's position into the current audio system (silent without
// one). Settings are read every frame: volume 0..1, pitch as a playback rate (0 holds the
// sound silent; negative rates are not played), spatialBlend 0 = 2D .. 1 = 3D with roll-off
// between minDistance and maxDistance. Disabling the source stops it; enabling it plays the
// clip when playOnAwake is set.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    AudioClipPtr clip;
    AudioMixerGroupPtr outputAudioMixerGroup;  // null plays straight to the output
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;  // keeps playing, unheard
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    // Resumes a paused source, else plays `clip` from the start (or from the time set while
    // stopped); nothing without a clip. A source that is disabled or on an inactive object
    // logs a warning instead.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume × volumeScale; it ends by itself.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays (false while paused).
    bool isPlaying() const;
    // The playing clip's position in seconds and in frames of the clip. Set while stopped,
    // it is where the next Play starts; positions outside the clip are clamped with a warning.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int frames);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    bool CanPlay(const char* what) const;
    // Frequency and length of the clip that time() is about; 0 without one.
    int PositionFrequency() const;
    int64_t PositionLength() const;

    AudioSystem* system_ = nullptr;
    SourcePlayback playback_;
    MotionTracker motion_;
};

}  // namespace engine
