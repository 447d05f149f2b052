#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/mix_frame.h"

namespace engine {

// The voices as the mixing thread sees them: takes in hand-overs and renders stereo output
// with linear-interpolation resampling. Gain changes ramp over a few milliseconds so volume
// steps do not click. Used by one thread at a time.
class VoiceMixer {
public:
    static constexpr int kRampFrames = 240;

    void Apply(const MixFrame& frame);
    // Writes `frames` interleaved stereo frames; silence while paused (voices then hold).
    void Render(float* out, int frames);
    // Moves the voices on by `frames` as Render would, without making a sound: for output
    // nobody hears. Gain and volume ramps end at their targets.
    void Advance(int frames);
    void Report(MixStatus& status) const;

private:
    struct Voice {
        uint32_t id = 0;
        AudioClipPtr clip;
        int64_t frame = 0;
        float fraction = 0.0f;
        float step = 1.0f;
        float gain[2] = {0.0f, 0.0f};
        float target[2] = {0.0f, 0.0f};
        int rampLeft = 0;
        bool loop = false;
        bool paused = false;
        bool fresh = true;  // takes its first gains at once
        bool ended = false;
    };
    Voice* Find(uint32_t id);
    void RunCommand(const VoiceCommand& command);
    void RenderVoice(Voice& voice, float* out, int frames);
    static void AdvanceVoice(Voice& voice, int frames);
    void EndFinishedVoices();

    std::vector<Voice> voices_;  // by id, ascending
    uint64_t serial_ = 0;
    float volume_ = 1.0f;
    float volumeTarget_ = 1.0f;
    int volumeRampLeft_ = 0;
    bool paused_ = false;
};

}  // namespace engine
