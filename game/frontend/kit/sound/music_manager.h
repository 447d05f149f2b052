#pragma once

#include <functional>
#include <future>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class AudioSource;
class Random;
class Slider;
class Text;
class Toggle;
}  // namespace engine

// Plays one music track at a time, with fades, at the persisted music volume times the
// situation's scale (1 in menus, 0.3 in races). Lives for the whole run. Every static
// operation does nothing while no music player exists.
class MusicManager : public engine::Component {
public:
    static constexpr float kMenuScale = 1.0f;
    static constexpr float kRaceScale = 0.3f;
    static constexpr const char* kGarageTrackPath = "MusicTrack/GarageTrack_";
    static constexpr const char* kRaceTrackPath = "MusicTrack/RaceTrack_";

    engine::WeakRef<engine::AudioSource> audioSource;  // its own object's when not set
    engine::AudioClipPtr defaultClip;                  // started when the player starts
    // The default clip while it is decoded off the main thread; it starts once ready.
    std::future<engine::AudioClipPtr> defaultClipLoading;
    engine::WeakRef<engine::Slider> volumeSlider;
    engine::WeakRef<engine::Text> musicText;
    engine::WeakRef<engine::Toggle> musicToogle;  // spelling kept (GLOSSARY)
    float maxVolume = 0.75f;
    // Picks the track of a garage or race; the process-wide generator when null.
    engine::Random* random = nullptr;

    static MusicManager* instance() { return instance_.get(); }
    static inline float currentScale = kMenuScale;
    static inline engine::AudioClipPtr currrentClip;  // spelling kept (GLOSSARY)
    static inline engine::Event<float> OnVolumeChanged;

    // The persisted music volume. Setting a new value stores it, raises OnVolumeChanged and
    // updates the label; the playing track takes it at its next fade-in.
    static float Volume() { return volume_; }
    static void Volume(float value);
    static bool IsPlaying();
    static engine::Transform* Transform();

    // Track 1 or 2 of the garage (scale 1) or race (scale 0.3) set, after a short fade-out.
    static void PlayGarageTrack();
    static void PlayRaceTrack();
    // Fades the track to volume × value over `duration` of game time.
    static void ScaleVolume(float value, float duration);
    // The clip at a content path; a missing one leaves the current music playing.
    static void Play(const std::string& fileName, float fadeTime = 0.25f, bool loop = true);
    static void Init(const engine::AudioClipPtr& clip, float fadeTime = 0.25f, bool loop = true);
    // Restarts the loaded clip at `time` seconds and fades it in.
    static void Play(float time, float fadeTime, bool loop);
    static void FadeIn(float fadeTime, std::function<void()> onDone = {});
    // Fades out and stops; with `pitch` the pitch follows the volume down (a slowing tape).
    static void Stop(float fadeTime, bool pitch, std::function<void()> onDone = {});
    // Fades to silence and leaves the source playing.
    static void FadeOut(float fadeTime, std::function<void()> onDone = {});
    static void SetPitch(float pitch, float fadeTime);
    // The clip at a content path, named after the path; null when there is none.
    static engine::AudioClipPtr LoadTrack(const std::string& path);
    static void Pause();
    static void UnPause(float fadeTime = 0.0f);

    // The slider's handler: the volume at once; 0 pauses the music, more resumes it.
    void SetVolume(float value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void PlayTrack(const char* prefix, float scale);
    static engine::AudioSource* Source();
    static float PlayingVolume() { return volume_ * currentScale; }

    static inline engine::WeakRef<MusicManager> instance_;
    static inline float volume_ = 0.75f;
};
