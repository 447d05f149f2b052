/*
 * Keeps delayed and repeating calls in one list and runs the due ones from Run. Cancelling only
 * sets a flag shared with the handle; Run skips flagged calls and erases them after its loop, so
 * an action may add or cancel calls while the loop is going on.
 */
#include "platform/loop/delayed_calls.h"

#include <algorithm>

#include "platform/loop/runtime.h"

namespace engine {

DelayedCallHandle DelayedCalls::After(float seconds, std::function<void()> action,
                                      DelayedCallOptions options) {
    auto cancelled = std::make_shared<bool>(false);
    double now = options.unscaled ? lastRealTime_ : lastTime_;
    if (Runtime::HasCurrent()) {
        const TimeState& t = Runtime::Current().time();
        now = options.unscaled ? t.realtimeSinceStartup : t.time;
    }
    // Taken now, as the bare owner pointer must not be followed once the object is gone.
    auto life = options.owner ? options.owner->life() : nullptr;
    // A negative delay counts as none.
    calls_.push_back({now + std::max(seconds, 0.0f), std::move(action), std::move(options),
                      std::move(life), cancelled});
    return DelayedCallHandle(cancelled);
}

void DelayedCalls::CancelById(const std::string& id) {
    for (auto& call : calls_)
        if (call.options.id == id) *call.cancelled = true;
}

void DelayedCalls::CancelOwnedBy(const Object* owner) {
    for (auto& call : calls_)
        if (call.options.owner == owner) *call.cancelled = true;
}

bool DelayedCalls::HasPendingFor(const Object* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.options.owner == owner && !*call.cancelled;
    });
}

void DelayedCalls::Run(double time, double realTime) {
    lastTime_ = time;
    lastRealTime_ = realTime;
    // Calls added while running wait for the next frame.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count && i < calls_.size(); ++i) {
        Call& call = calls_[i];
        if (*call.cancelled) continue;
        if (call.options.owner && !(call.ownerLife && call.ownerLife->object)) {
            *call.cancelled = true;
            continue;
        }
        const double now = call.options.unscaled ? realTime : time;
        if (now < call.due) continue;
        auto action = call.action;  // the vector may grow while it runs
        const float repeat = call.options.repeatRate;
        // Rescheduled before the action runs, so the action can still cancel its own repeat. The
        // step is added to the due time, not to now: due at 1.0, run at 1.2 and repeating every
        // 0.5, it is next due at 1.5.
        if (repeat > 0.0f)
            calls_[i].due += repeat;
        else
            *calls_[i].cancelled = true;
        if (action) action();
    }
    std::erase_if(calls_, [](const Call& call) { return *call.cancelled; });
}

}  // namespace engine
