#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded sound: interleaved float frames at the clip's own rate. It never changes once
// made, so the mixing thread reads it while the game holds it.
class AudioClip {
public:
    // Null, with a log line, unless there are 1 or 2 channels, a positive frequency and a
    // non-empty whole number of frames; samples that are not finite become 0.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> interleaved,
                                             int channels, int frequency);

    // The same sound under another name; the samples move over when `clip` was their only
    // holder, and are copied otherwise.
    static std::shared_ptr<AudioClip> Renamed(std::shared_ptr<AudioClip> clip, std::string name);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames per channel.
    int samples() const { return samples_; }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    std::span<const float> data() const { return data_; }
    // Channel 1 of a mono clip reads channel 0.
    float Sample(int64_t frame, int channel) const {
        return data_[static_cast<size_t>(frame) * channels_ + (channel < channels_ ? channel : 0)];
    }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 48000;
    int samples_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
