#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace engine {

struct DelayedCallOptions {
    bool unscaled = false;          // real time instead of game time
    float repeatRate = 0.0f;        // > 0: called again every repeatRate seconds
    std::string id;                 // for CancelById
    const Object* owner = nullptr;  // the call is dropped once this object dies
};

// Refers to a pending call; Cancel is safe after it ran.
class DelayedCallHandle {
public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(std::shared_ptr<bool> cancelled)
        : cancelled_(std::move(cancelled)) {}
    void Cancel() const {
        if (cancelled_) *cancelled_ = true;
    }

private:
    std::shared_ptr<bool> cancelled_;
};

// Calls after a delay on game or real time, run once per frame after Update.
class DelayedCalls {
public:
    DelayedCallHandle After(float seconds, std::function<void()> action,
                            DelayedCallOptions options = {});
    void CancelById(const std::string& id);
    void CancelOwnedBy(const Object* owner);
    bool HasPendingFor(const Object* owner) const;

    void Run(double time, double realTime);

private:
    struct Call {
        double due;
        std::function<void()> action;
        DelayedCallOptions options;
        std::shared_ptr<ObjectLife> ownerLife;
        std::shared_ptr<bool> cancelled;
    };
    std::vector<Call> calls_;
    double lastTime_ = 0.0;
    double lastRealTime_ = 0.0;
};

}  // namespace engine
