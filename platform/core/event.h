#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription of an Event.
struct EventHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Anything whose `life()` is a shared record with an `object` pointer cleared when it dies:
// every scene object and component.
template <class Owner>
concept EventOwner = requires(const Owner& owner) {
    owner.life();
    owner.life()->object;
};

// A multicast event. Handlers may subscribe or unsubscribe (themselves or others) while the
// event is being raised: a handler removed during a raise is not called afterwards, and one
// added during a raise is first called on the next raise. A subscription made with an owner
// ends when the owner dies, so a component's `[this]` handler never outlives it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{++lastId_, std::move(handler), true, {}});
        slots_.push_back(slot);
        return EventHandle{slot->id};
    }
    template <EventOwner Owner>
    EventHandle Subscribe(const Owner& owner, Handler handler) {
        const EventHandle handle = Subscribe(std::move(handler));
        std::weak_ptr life = owner.life();
        slots_.back()->ownerAlive = [life] {
            const auto alive = life.lock();
            return alive && alive->object != nullptr;
        };
        return handle;
    }
    void Unsubscribe(EventHandle handle) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id == handle.id) {
                (*it)->alive = false;
                slots_.erase(it);
                return;
            }
        }
    }
    void Clear() {
        for (auto& slot : slots_) slot->alive = false;
        slots_.clear();
    }
    bool empty() const { return size() == 0; }
    size_t size() const {
        DropEnded();
        return slots_.size();
    }

    void Invoke(Args... args) const {
        DropEnded();
        const auto snapshot = slots_;
        for (const auto& slot : snapshot)
            if (slot->alive && (!slot->ownerAlive || slot->ownerAlive())) slot->handler(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool alive;
        std::function<bool()> ownerAlive;  // empty: no owner
    };
    // Removes the subscriptions whose owner has died.
    void DropEnded() const {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& slot) {
            if (!slot->ownerAlive || slot->ownerAlive()) return false;
            slot->alive = false;
            return true;
        });
    }
    mutable std::vector<std::shared_ptr<Slot>> slots_;
    uint64_t lastId_ = 0;
};

// Unsubscribes when it goes out of scope; the event must outlive it.
template <class... Args>
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : event_(&event), handle_(event.Subscribe(std::move(handler))) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : event_(std::exchange(other.event_, nullptr)), handle_(other.handle_) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::exchange(other.event_, nullptr);
            handle_ = other.handle_;
        }
        return *this;
    }
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        if (event_) event_->Unsubscribe(handle_);
        event_ = nullptr;
    }

private:
    Event<Args...>* event_ = nullptr;
    EventHandle handle_;
};

}  // namespace engine
