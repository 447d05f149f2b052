#pragma once

#include <functional>

#include "platform/core/event.h"

namespace engine {

// A listener list the way widgets expose their callbacks (onClick, onValueChanged): listeners
// added in code, removed one by one or all at once, called in the order added.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventHandle AddListener(Listener listener) { return event_.Subscribe(std::move(listener)); }
    void RemoveListener(EventHandle handle) { event_.Unsubscribe(handle); }
    void RemoveAllListeners() { event_.Clear(); }
    bool empty() const { return event_.empty(); }
    void Invoke(Args... args) const { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
