#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/audio/mix_exchange.h"
#include "platform/audio/output_recorder.h"
#include "platform/audio/output_tap.h"
#include "platform/audio/spatial_audio.h"
#include "platform/audio/voice_mixer.h"
#include "platform/loop/runtime_system.h"

namespace engine {

class AudioListener;
class AudioSource;
class Runtime;

// The sound of one runtime. The main thread plays sources as the game asks; after LateUpdate
// the frame's voices (commands, gains from volume, mixer group, distance and pan, and pitch
// with Doppler) go over to the mixing thread in one hand-over. The mixing thread (the sound
// device, or a test) calls Mix whenever it needs output, and reports back how far each voice
// got, which the main thread takes in before Update's results are read. The newest system is
// the current one that sources and listeners join.
class AudioSystem final : public RuntimeSystem {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // Also adds itself to the runtime's systems, and removes itself when destroyed; stop the
    // device that calls Mix first.
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    // Mixing thread (one at a time): writes `frames` interleaved stereo frames at kSampleRate.
    void Mix(float* out, int frames);
    // Mixing thread: lets `frames` frames of output go by unmixed (nobody hears them); the
    // voices move on and end as they would have.
    void Skip(int frames);

    // Main thread.
    void OnUpdate() override;
    void OnLateUpdate() override;
    // Hands the sources' state over now (OnLateUpdate does it every frame).
    void Publish();
    // Takes in the mixing thread's newest report, when there is one.
    void ReceiveStatus();

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // False where nothing can hear the output (no sound device and nothing recording it): the
    // listener's output and spectrum then read silence, and nothing is mixed for them.
    bool audible() const { return audible_ || recording(); }
    void SetAudible(bool audible) { audible_ = audible; }
    // Whether output that no device asks for is wanted: a recording, or an audible tap heard.
    bool outputTaken() const { return recording() || (audible_ && tap_.heard()); }
    const OutputTap& outputTap() const { return tap_; }
    // From now on every mixed block also goes to `recorder` (the main thread writes it to its
    // file after each frame); the system keeps it until it is destroyed. A recording listens
    // to the tap, so output that no device plays is still mixed.
    void StartRecording(std::unique_ptr<OutputRecorder> recorder);
    bool recording() const { return recorderOwned_ != nullptr; }
    // Moves what was mixed to the recording's file (after each frame, and before reading it).
    void FlushRecording();
    OutputTap& outputTap() { return tap_; }
    // The listener that hears, or null.
    AudioListener* activeListener() const;

    // For sources and listeners.
    PendingFrame& pending() { return pending_; }
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener);

private:
    void AddSourceParams(AudioSource& source, const SpatialListener* listener, float dt);

    Runtime* runtime_ = nullptr;
    AudioSystem* previous_ = nullptr;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;  // in the order enabled
    PendingFrame pending_;
    MixStatus received_;
    float volume_ = 1.0f;
    bool paused_ = false;
    bool audible_ = true;
    bool warnedNoListener_ = false;
    bool warnedManyListeners_ = false;

    // Shared with the mixing thread.
    MixExchange exchange_;
    OutputTap tap_;
    std::atomic<OutputRecorder*> recorder_{nullptr};
    std::unique_ptr<OutputRecorder> recorderOwned_;

    // Mixing thread only.
    VoiceMixer mixer_;
    MixFrame taken_;
    MixStatus report_;
};

}  // namespace engine
