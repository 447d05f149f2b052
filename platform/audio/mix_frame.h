#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// What the main thread tells the mixing thread about one voice (one playing clip).
enum class VoiceCommandType { Start, Stop, Pause, Resume, Seek };

struct VoiceCommand {
    VoiceCommandType type = VoiceCommandType::Start;
    uint32_t voice = 0;
    int64_t frame = 0;  // Start and Seek: the clip frame to play from
    AudioClipPtr clip;  // Start only
};

// How a voice sounds this frame: gains of the two outputs and clip frames per output frame.
struct VoiceParams {
    uint32_t voice = 0;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    float step = 1.0f;
    bool loop = false;
};

// One frame's hand-over: the commands in order, then every live voice's parameters.
struct MixFrame {
    uint64_t serial = 0;
    std::vector<VoiceCommand> commands;
    std::vector<VoiceParams> params;
    float volume = 1.0f;
    bool paused = false;
};

struct VoiceProgress {
    uint32_t voice = 0;
    int64_t frame = 0;
};

// What the mixing thread reports back: the voices still playing (by id, ascending) with their
// clip frame, as of the newest hand-over it took. A voice missing from a report of that serial
// or later has ended.
struct MixStatus {
    uint64_t serial = 0;
    std::vector<VoiceProgress> voices;
};

// The frame being built on the main thread; hands out voice ids.
class PendingFrame {
public:
    uint32_t Start(AudioClipPtr clip, int64_t frame) {
        const uint32_t voice = nextVoice_++;
        frame_.commands.push_back({VoiceCommandType::Start, voice, frame, std::move(clip)});
        return voice;
    }
    void Send(VoiceCommandType type, uint32_t voice, int64_t frame = 0) {
        frame_.commands.push_back({type, voice, frame, nullptr});
    }
    // The serial the frame goes out with.
    uint64_t serial() const { return frame_.serial; }
    MixFrame& frame() { return frame_; }

private:
    MixFrame frame_{1, {}, {}, 1.0f, false};
    uint32_t nextVoice_ = 1;
};

}  // namespace engine
