#pragma once

#include <span>

#include "platform/audio/spatial_audio.h"
#include "platform/audio/spectrum.h"
#include "platform/scene/component.h"

namespace engine {

class AudioSystem;

// The ears of the scene: 3D sources are heard from the first enabled listener's pose (a
// second one is ignored with a warning). Without a listener nothing is heard. The statics act
// on the current audio system; without one they read 1, false and silence.
class AudioListener final : public Component {
public:
    ~AudioListener() override;

    // Loudness of everything heard, 0..1.
    static float volume();
    static void SetVolume(float volume);
    // Holds every source where it is, silent, until resumed.
    static bool pause();
    static void SetPause(bool paused);

    // The newest mixed samples of a channel (0 left, 1 right), oldest first. A channel other
    // than 0 or 1, or more than OutputTap::kCapacity samples, gives zeros and an error line.
    static void GetOutputData(std::span<float> samples, int channel);
    // The spectrum of the newest 2 × samples.size() mixed samples of a channel: a size of
    // 64 .. 8192 bins, a power of two; otherwise zeros and an error line.
    static void GetSpectrumData(std::span<float> samples, int channel, FFTWindow window);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    AudioSystem* system_ = nullptr;
    MotionTracker motion_;
};

}  // namespace engine
