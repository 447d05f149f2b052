#pragma once

#include <atomic>
#include <mutex>

#include "platform/audio/mix_frame.h"

namespace engine {

// The hand-over between the main thread and the mixing thread. The main thread may wait a
// moment for the lock; the mixing thread never does: when the lock is busy it keeps the last
// frame's parameters, or reports next time. Storage is swapped, not copied, so the mixing
// thread frees nothing it did not allocate.
class MixExchange {
public:
    // Main thread: hands `frame` over and gives back the storage of an older one (to clear
    // and refill). Commands of a frame the mixing thread has not taken yet are kept, in order.
    void Publish(MixFrame& frame);
    // Main thread: the newest report, when one came since the last call.
    bool TakeStatus(MixStatus& status);

    // Mixing thread: the newest frame, when there is one and the lock is free.
    bool TryTakeFrame(MixFrame& frame);
    // Mixing thread: leaves a report unless the lock is busy.
    void TryReport(const MixStatus& status);

private:
    std::mutex mutex_;
    MixFrame pending_;
    bool hasPending_ = false;
    MixStatus status_;
    // Written under the lock; read without it so that asking with nothing new costs no lock.
    std::atomic<bool> hasStatus_{false};
};

}  // namespace engine
