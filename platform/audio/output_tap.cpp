/*
 * Keeps the latest stereo output in a ring, written and read under one mutex. Writing moves next_
 * around the ring and raises filled_ up to the capacity; reading counts back from next_ over no
 * more than filled_ frames.
 */
#include "platform/audio/output_tap.h"

#include <algorithm>

namespace engine {

OutputTap::OutputTap() : ring_(2 * static_cast<size_t>(kCapacity), 0.0f) {}

void OutputTap::Write(const float* interleaved, int frames) {
    if (frames <= 0) return;
    size_t count = static_cast<size_t>(frames);
    // Only the newest frames can be kept.
    if (count > static_cast<size_t>(kCapacity)) {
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
    if ((channel != 0 && channel != 1) || samples.size() > static_cast<size_t>(kCapacity))
        return false;
    std::lock_guard lock(mutex_);
    const size_t wanted = samples.size();
    const size_t available = std::min(wanted, filled_);
    // Oldest first; the part older than anything mixed stays zero.
    for (size_t i = 0; i < available; ++i) {
        // The capacity is added first so the unsigned index cannot wrap below zero: with next_ at
        // 2 and 5 frames available, the oldest is at 2 + 16384 - 5 = 16381.
        const size_t frame = (next_ + kCapacity - available + i) % kCapacity;
        samples[wanted - available + i] = ring_[2 * frame + static_cast<size_t>(channel)];
    }
    return true;
}

}  // namespace engine
