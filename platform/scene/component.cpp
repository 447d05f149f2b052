/*
 * Connects a component to its game object and that object's runtime. Transform and tag come from
 * the object, while routines and delayed calls live in the runtime's schedulers with this
 * component as owner. gameObject_ starts null and is used unchecked, so these methods need an
 * attached component.
 */
#include "platform/scene/component.h"

#include <atomic>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"

namespace engine {

uint32_t detail::NextComponentClassNumber() {
    // Starts at 1 because class number 0 stands for not known; atomic, so two threads never draw
    // the same number.
    static std::atomic<uint32_t> next{1};
    return next++;
}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not notify the runtime a second time.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject::TreeChanged(*gameObject_);
    gameObject_->runtime().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Only the object's activity and destruction count here: a disabled component on an active
    // object can still start routines.
    if (destroying_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + gameObject_->name() +
                   "' is inactive!");
        return {};
    }
    return gameObject_->runtime().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // A handle to another component's routine is ignored, so a component stops only its own.
    if (handle.state() && handle.state()->owner == this)
        gameObject_->runtime().routines().Stop(handle.state());
}

void Component::StopAllCoroutines() {
    gameObject_->runtime().routines().StopAllOf(this);
}

void Component::Invoke(std::function<void()> action, float delay, float repeatRate) {
    DelayedCallOptions options;
    // The owner is what CancelInvoke and IsInvoking look calls up by.
    options.owner = this;
    options.repeatRate = repeatRate;
    gameObject_->runtime().delayedCalls().After(delay, std::move(action), options);
}

void Component::CancelInvoke() {
    gameObject_->runtime().delayedCalls().CancelOwnedBy(this);
}

bool Component::IsInvoking() const {
    return gameObject_->runtime().delayedCalls().HasPendingFor(this);
}

}  // namespace engine
