#pragma once

#include <span>
#include <vector>

#include "platform/loop/runtime_system.h"

namespace engine {

class AudioSystem;
class Runtime;

// Stands in for a sound device where there is none. It mixes on request into its own buffer;
// joined to a runtime it also moves the voices on, at the end of each frame, as far as that
// frame's real time would have played, so sounds still end on time in headless runs; it mixes
// them only while the output is taken: a recording, or an audible system whose output tap is
// heard (a subscriber, or a recent read).
class NullAudioDevice final : public RuntimeSystem {
public:
    explicit NullAudioDevice(AudioSystem& system);
    // Also adds itself to the runtime's systems (after the audio system), and removes itself
    // when destroyed.
    NullAudioDevice(AudioSystem& system, Runtime& runtime);
    ~NullAudioDevice() override;
    NullAudioDevice(const NullAudioDevice&) = delete;
    NullAudioDevice& operator=(const NullAudioDevice&) = delete;

    // Mixes `frames` stereo frames; the interleaved result stays valid until the next call.
    std::span<const float> Render(int frames);

    void OnFrameEnd() override;

private:
    AudioSystem& system_;
    Runtime* runtime_ = nullptr;
    std::vector<float> buffer_;
    float owedFrames_ = 0.0f;
};

}  // namespace engine
