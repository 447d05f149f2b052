/*
 * Collects callbacks under a lock and runs them in posting order in Drain, outside the lock.
 */
#include "platform/loop/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    entries_.push_back({std::move(action), nullptr, false});
}

void MainThreadQueue::Post(const Object* owner, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    // The flag marks a call as owned even when owner is null, so Drain skips that call.
    entries_.push_back({std::move(action), owner ? owner->life() : nullptr, true});
}

void MainThreadQueue::Drain() {
    std::vector<Entry> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping out the list frees the lock before the callbacks run, so they can Post without
        // deadlock.
        batch.swap(entries_);
    }
    for (auto& entry : batch) {
        if (entry.owned && !(entry.ownerLife && entry.ownerLife->object)) continue;
        if (entry.action) entry.action();
    }
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace engine
