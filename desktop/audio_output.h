#pragma once

#include <memory>

namespace engine {
class AudioSystem;
class Runtime;
}  // namespace engine

// The executable's sound output. Destroy it before the audio system it feeds.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // True while a sound device plays; false for the silent stand-in.
    virtual bool hasDevice() const = 0;
};

// Opens the default sound device (32-bit float, stereo, 48 kHz) and feeds it from `system` on
// the device's thread. With `headless`, or when no device can be opened, a silent stand-in
// mixes on the loop's clock instead, so sounds still end on time. Logs one line either way.
std::unique_ptr<AudioOutput> StartAudioOutput(engine::AudioSystem& system, engine::Runtime& runtime,
                                              bool headless);
