#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/mix_frame.h"

namespace engine {

// The voices of one source as the main thread knows them: the clip started by Play and the
// one-shots. Commands go out in the pending frame; the mixing thread's reports move the
// positions on and end the voices it finished. Until a report covers a command, the voice
// counts as the command left it.
class SourcePlayback {
public:
    struct Voice {
        uint32_t id = 0;
        uint64_t serial = 0;  // of the frame that carried its latest command
        int64_t frame = 0;    // clip frame, as last known
        int frequency = 48000;
        int64_t length = 1;  // clip frames
        float volumeScale = 1.0f;
    };

    // Resumes a paused source; otherwise (re)starts `clip` from the start position. Without a
    // clip nothing changes.
    void Play(PendingFrame& out, const AudioClipPtr& clip);
    void PlayOneShot(PendingFrame& out, const AudioClipPtr& clip, float volumeScale);
    // Ends every voice; the next Play starts from the beginning.
    void Stop(PendingFrame& out);
    void Pause(PendingFrame& out);
    void UnPause(PendingFrame& out);
    // Moves the playing clip, or sets where the next Play starts.
    void Seek(PendingFrame& out, int64_t frame);

    bool isPlaying() const { return !paused_ && hasVoices(); }
    bool hasVoices() const { return main_.has_value() || !oneShots_.empty(); }
    // The playing clip's frame, or where the next Play starts.
    int64_t frame() const { return main_ ? main_->frame : startFrame_; }
    const std::optional<Voice>& main() const { return main_; }
    const std::vector<Voice>& oneShots() const { return oneShots_; }

    void TakeProgress(const MixStatus& status);
    // Forgets every voice without commands (the mixer went away).
    void Reset();

private:
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    int64_t startFrame_ = 0;
    bool paused_ = false;
};

}  // namespace engine
