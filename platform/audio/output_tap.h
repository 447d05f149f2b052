#pragma once

#include <mutex>
#include <span>
#include <vector>

namespace engine {

// The newest mixed stereo frames, kept for analysers on the main thread (written by the
// mixing thread under a short lock).
class OutputTap {
public:
    static constexpr int kCapacity = 16384;  // frames

    OutputTap();
    void Write(const float* interleaved, int frames);
    // The newest samples.size() values of `channel` (0 left, 1 right), oldest first; zeros
    // where nothing was mixed yet. More than kCapacity values, or another channel, give zeros
    // and false.
    bool Read(std::span<float> samples, int channel) const;

private:
    mutable std::mutex mutex_;
    std::vector<float> ring_;  // interleaved stereo
    size_t next_ = 0;          // frame written next
    size_t filled_ = 0;
};

}  // namespace engine
