/*
 * Keeps the main thread's view of a source's sounds: one main voice and a list of one-shots. Calls
 * change this view at once and queue matching commands in the PendingFrame; TakeProgress later
 * brings in positions from the mixing thread and drops ended voices. Each voice holds the serial
 * of the hand-over with its Start or latest Seek, so an older report cannot undo either.
 */
#include "platform/audio/source_playback.h"

#include <algorithm>

namespace engine {
namespace {

// The voice's frame from the report; false when the report shows it ended.
bool Progress(const MixStatus& status, SourcePlayback::Voice& voice) {
    // A voice started in hand-over 5 is missing from report 4, which must not count as its end.
    if (status.serial < voice.serial) return true;  // the report predates our command
    auto it = std::lower_bound(
        status.voices.begin(), status.voices.end(), voice.id,
        [](const VoiceProgress& progress, uint32_t id) { return progress.voice < id; });
    if (it == status.voices.end() || it->voice != voice.id) return false;
    voice.frame = it->frame;
    return true;
}

}  // namespace

void SourcePlayback::Play(PendingFrame& out, const AudioClipPtr& clip) {
    if (paused_ && hasVoices()) {
        UnPause(out);
        return;
    }
    if (!clip) return;
    paused_ = false;
    if (main_) out.Send(VoiceCommandType::Stop, main_->id);
    // A start position past the end falls back to the last frame: 1000 in a clip of 800 frames
    // gives 799.
    const int64_t from = std::clamp<int64_t>(startFrame_, 0, clip->samples() - 1);
    main_ =
        Voice{out.Start(clip, from), out.serial(), from, clip->frequency(), clip->samples(), 1.0f};
    startFrame_ = 0;
}

void SourcePlayback::PlayOneShot(PendingFrame& out, const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    const uint32_t id = out.Start(clip, 0);
    // Joins the paused state of the source, so the next UnPause resumes it with the others.
    if (paused_) out.Send(VoiceCommandType::Pause, id);
    oneShots_.push_back({id, out.serial(), 0, clip->frequency(), clip->samples(), volumeScale});
}

void SourcePlayback::Stop(PendingFrame& out) {
    if (main_) out.Send(VoiceCommandType::Stop, main_->id);
    for (const Voice& voice : oneShots_) out.Send(VoiceCommandType::Stop, voice.id);
    main_.reset();
    oneShots_.clear();
    startFrame_ = 0;
    paused_ = false;
}

void SourcePlayback::Pause(PendingFrame& out) {
    if (paused_ || !hasVoices()) return;
    paused_ = true;
    if (main_) out.Send(VoiceCommandType::Pause, main_->id);
    for (const Voice& voice : oneShots_) out.Send(VoiceCommandType::Pause, voice.id);
}

void SourcePlayback::UnPause(PendingFrame& out) {
    if (!paused_) return;
    paused_ = false;
    if (main_) out.Send(VoiceCommandType::Resume, main_->id);
    for (const Voice& voice : oneShots_) out.Send(VoiceCommandType::Resume, voice.id);
}

void SourcePlayback::Seek(PendingFrame& out, int64_t frame) {
    if (!main_) {
        startFrame_ = frame;
        return;
    }
    out.Send(VoiceCommandType::Seek, main_->id, frame);
    // Shows the new position at once; the raised serial below keeps reports made before the seek
    // from setting it back.
    main_->frame = frame;
    main_->serial = out.serial();
}

void SourcePlayback::TakeProgress(const MixStatus& status) {
    if (main_ && !Progress(status, *main_)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& voice) { return !Progress(status, voice); });
}

// Unlike Stop, this queues no commands and leaves startFrame_ as it is.
void SourcePlayback::Reset() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

}  // namespace engine
