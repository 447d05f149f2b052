#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded sound: interleaved float frames at the clip's own rate. It never changes once
// made, so the mixing thread reads it while the game holds it. A clip made deferred knows its
// length at once and decodes its samples when they are first mixed or read.
class AudioClip {
public:
    using Decoder = std::function<std::vector<float>()>;

    // Null, with a log line, unless there are 1 or 2 channels, a positive frequency and a
    // non-empty whole number of frames; samples that are not finite become 0.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> interleaved,
                                             int channels, int frequency);

    // A clip of `frames` frames whose samples `decode` gives when first needed; what it gives
    // beyond `frames` is cut and what is missing is silence. Null, with a log line, as Create.
    static std::shared_ptr<AudioClip> CreateDeferred(std::string name, int channels, int frequency,
                                                     int frames, Decoder decode);

    // Whether sound files are decoded only when their samples are first needed: for runs in
    // which nothing may ever hear them (no sound device). Off unless set.
    static bool defersDecoding();
    static void SetDefersDecoding(bool defer);

    // The same sound under another name, sharing its samples.
    static std::shared_ptr<AudioClip> Renamed(std::shared_ptr<AudioClip> clip, std::string name);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames per channel.
    int samples() const { return samples_; }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    std::span<const float> data() const {
        Decode();
        return store_->data;
    }
    bool decoded() const { return store_->ready.load(std::memory_order_acquire); }
    // Decodes a deferred clip now (once, from any thread).
    void Decode() const;
    // Channel 1 of a mono clip reads channel 0. Only after Decode.
    float Sample(int64_t frame, int channel) const {
        return store_
            ->data[static_cast<size_t>(frame) * channels_ + (channel < channels_ ? channel : 0)];
    }

private:
    struct Store {
        std::vector<float> data;
        Decoder decode;
        std::atomic<bool> ready{false};
        std::mutex decoding;
    };
    AudioClip(std::string name, std::shared_ptr<Store> store, int channels, int frequency,
              int samples);

    std::string name_;
    std::shared_ptr<Store> store_;
    int channels_ = 1;
    int frequency_ = 48000;
    int samples_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
