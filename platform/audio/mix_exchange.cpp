/*
 * Passes frames one way and reports the other through one slot each, both under a single mutex; a
 * newer frame or report replaces one not yet taken.
 */
#include "platform/audio/mix_exchange.h"

#include <iterator>
#include <utility>

namespace engine {

void MixExchange::Publish(MixFrame& frame) {
    std::lock_guard lock(mutex_);
    // Parameters may be replaced, but a lost Start or Stop would leave a voice wrong for good, so
    // untaken commands go in front of the new ones.
    if (hasPending_)
        frame.commands.insert(frame.commands.begin(),
                              std::make_move_iterator(pending_.commands.begin()),
                              std::make_move_iterator(pending_.commands.end()));
    std::swap(pending_, frame);
    hasPending_ = true;
}

bool MixExchange::TakeStatus(MixStatus& status) {
    // Only this thread clears the flag, so a report seen here is still there under the lock.
    if (!hasStatus_.load(std::memory_order_acquire)) return false;
    std::lock_guard lock(mutex_);
    std::swap(status_, status);
    hasStatus_.store(false, std::memory_order_relaxed);
    return true;
}

bool MixExchange::TryTakeFrame(MixFrame& frame) {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || !hasPending_) return false;
    std::swap(pending_, frame);
    hasPending_ = false;
    return true;
}

void MixExchange::TryReport(const MixStatus& status) {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    status_.serial = status.serial;
    // Copied, so the mixing thread's own report stays intact.
    status_.voices.assign(status.voices.begin(), status.voices.end());
    hasStatus_.store(true, std::memory_order_release);
}

}  // namespace engine
