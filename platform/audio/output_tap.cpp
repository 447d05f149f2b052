/*
 * Keeps the latest stereo frames in a ring, where Write replaces the oldest and Read copies one
 * channel out, both under the mutex. Alongside runs a count of frames since the last read, raised
 * by Passed and zeroed by Read, which heard() combines with the number of subscribers. Both
 * counters are atomic, so heard() needs no lock.
 */
#include "platform/audio/output_tap.h"

#include <algorithm>

namespace engine {

OutputTap::OutputTap() : ring_(2 * static_cast<size_t>(kCapacity), 0.0f) {}

void OutputTap::Subscribe() {
    subscribers_.fetch_add(1);
}

void OutputTap::Unsubscribe() {
    subscribers_.fetch_sub(1);
}

bool OutputTap::heard() const {
    return subscribers_.load() > 0 || framesSinceRead_.load() < kReadHoldFrames;
}

void OutputTap::Passed(int frames) {
    if (frames <= 0) return;
    // Counts up to the hold and stays there.
    const int since = std::min(framesSinceRead_.load(), kReadHoldFrames);
    // At 95900 a block of 480 adds only 100 and stops at 96000, so the counter cannot overflow
    // however long nobody reads.
    framesSinceRead_.store(since + std::min(frames, kReadHoldFrames - since));
}

void OutputTap::Write(const float* interleaved, int frames) {
    if (frames <= 0) return;
    Passed(frames);
    size_t count = static_cast<size_t>(frames);
    // Only the newest frames can be kept.
    if (count > static_cast<size_t>(kCapacity)) {
        // For 20000 frames this skips the first 3616, which is 7232 floats.
        interleaved += 2 * (count - kCapacity);
        count = kCapacity;
    }
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < count; ++i) {
        ring_[2 * next_] = interleaved[2 * i];
        ring_[2 * next_ + 1] = interleaved[2 * i + 1];
        next_ = (next_ + 1) % kCapacity;
    }
    filled_ = std::min<size_t>(filled_ + count, kCapacity);
}

bool OutputTap::Read(std::span<float> samples, int channel) const {
    std::fill(samples.begin(), samples.end(), 0.0f);
    // Comes before the checks, so even a refused request counts as somebody listening.
    framesSinceRead_.store(0);
    if ((channel != 0 && channel != 1) || samples.size() > static_cast<size_t>(kCapacity))
        return false;
    std::lock_guard lock(mutex_);
    const size_t wanted = samples.size();
    const size_t available = std::min(wanted, filled_);
    // Oldest first; the part older than anything mixed stays zero.
    for (size_t i = 0; i < available; ++i) {
        // Adding kCapacity first keeps the unsigned difference from wrapping: next_ 10 with 100
        // available starts at frame 16294.
        const size_t frame = (next_ + kCapacity - available + i) % kCapacity;
        samples[wanted - available + i] = ring_[2 * frame + static_cast<size_t>(channel)];
    }
    return true;
}

}  // namespace engine
