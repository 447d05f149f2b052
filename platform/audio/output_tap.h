#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// The newest mixed stereo frames, kept for analysers on the main thread (written by the
// mixing thread under a short lock). Whether anyone takes them decides whether output that no
// device plays is mixed at all.
class OutputTap {
public:
    static constexpr int kCapacity = 16384;  // frames
    // A reader counts as listening for this many mixed frames after its last read (2 s).
    static constexpr int kReadHoldFrames = 96000;

    OutputTap();
    void Write(const float* interleaved, int frames);
    // The newest samples.size() values of `channel` (0 left, 1 right), oldest first; zeros
    // where nothing was mixed yet. More than kCapacity values, or another channel, give zeros
    // and false.
    bool Read(std::span<float> samples, int channel) const;

    // A recorder or analyser that takes every frame from now on, until it unsubscribes.
    void Subscribe();
    void Unsubscribe();
    // A subscriber, or a read within the last kReadHoldFrames frames.
    bool heard() const;
    // Output of `frames` frames went by (mixed or not).
    void Passed(int frames);

private:
    mutable std::mutex mutex_;
    std::vector<float> ring_;  // interleaved stereo
    size_t next_ = 0;          // frame written next
    size_t filled_ = 0;
    std::atomic<int> subscribers_{0};
    mutable std::atomic<int> framesSinceRead_{kReadHoldFrames};
};

}  // namespace engine
