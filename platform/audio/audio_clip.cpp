/*
 * Validates decoded samples once, in Create, so that later readers can index frames without
 * checking the format again. Renamed builds its clip directly from one that already passed those
 * checks.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace engine {

// The division needs a channel count above zero, which Create ensures. data_ is declared before
// samples_ and so is filled first: 96000 stereo values give 48000 frames.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(data_.size() / static_cast<size_t>(channels))) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> interleaved,
                                             int channels, int frequency) {
    const char* fault = nullptr;
    // The channel test comes first because the later tests divide by the channel count.
    if (channels < 1 || channels > 2)
        fault = "only mono and stereo clips are supported";
    else if (frequency <= 0)
        fault = "the frequency must be positive";
    else if (interleaved.empty())
        fault = "there are no samples";
    else if (interleaved.size() % static_cast<size_t>(channels) != 0)
        fault = "the sample count is not a whole number of frames";
    else if (interleaved.size() / static_cast<size_t>(channels) >
             static_cast<size_t>(std::numeric_limits<int>::max()))
        fault = "the clip is too long";
    if (fault) {
        Log::Error("Audio clip \"" + name + "\" not made: " + fault);
        return nullptr;
    }
    for (float& sample : interleaved)
        if (!std::isfinite(sample)) sample = 0.0f;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

// The parameter is taken by value, so the count is 1 only if the caller moved its last pointer in;
// a caller that keeps its pointer makes it at least 2.
std::shared_ptr<AudioClip> AudioClip::Renamed(std::shared_ptr<AudioClip> clip, std::string name) {
    if (!clip) return nullptr;
    // A clip is never changed once shared; one held by nobody else may give its samples away.
    std::vector<float> data = clip.use_count() == 1 ? std::move(clip->data_) : clip->data_;
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(data), clip->channels_, clip->frequency_));
}

}  // namespace engine
