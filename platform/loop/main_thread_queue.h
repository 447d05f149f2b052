#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene/object.h"

namespace engine {

// Callbacks posted from any thread, run on the main thread once per frame. A callback
// posted with an owner is skipped when the owner has died by then.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    void Post(const Object* owner, std::function<void()> action);
    // Runs everything posted before the call; callbacks posted meanwhile wait for the next one.
    void Drain();
    size_t pending() const;

private:
    struct Entry {
        std::function<void()> action;
        std::shared_ptr<ObjectLife> ownerLife;
        bool owned = false;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace engine
