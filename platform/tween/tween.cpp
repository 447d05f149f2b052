/*
 * Forwards handle calls to the shared tween core and registers new cores with the current manager.
 * Changes pass through Live or LiveSequence first, so calls on an empty handle or a killed tween
 * do nothing, while the plain getters also read a killed one. Kill and Complete hold a manager
 * scope while tween code runs, which keeps the tween's lambdas from being released under a running
 * callback.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/tween/sequence_core.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_registry.h"

namespace engine {

namespace detail {

void RegisterCore(const std::shared_ptr<TweenCore>& core) {
    // One error is logged per stretch without a manager; the next successful registration arms it
    // again.
    static bool warned = false;
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        if (!warned) Log::Error("Tweens: no TweenManager is running; the tween does nothing");
        warned = true;
        // A dead core makes the settings chained after creation harmless no-ops, and
        // WaitForCompletion sees it as finished.
        core->active = false;
        return;
    }
    warned = false;
    manager->Add(core);
}

}  // namespace detail

namespace {
// A tween that can still be changed or controlled from outside its sequence.
detail::TweenCore* Live(const std::shared_ptr<detail::TweenCore>& core) {
    return core && core->active ? core.get() : nullptr;
}
}  // namespace

bool TweenHandle::IsActive() const {
    return core_ && core_->active;
}
bool TweenHandle::IsComplete() const {
    return core_ && core_->complete;
}
float TweenHandle::Duration() const {
    return core_ ? core_->duration : 0.0f;
}
float TweenHandle::Delay() const {
    return core_ ? core_->delay : 0.0f;
}
float TweenHandle::Elapsed() const {
    return core_ ? core_->position : 0.0f;
}

void TweenHandle::Kill(bool complete) const {
    detail::TweenCore* core = Live(core_);
    // A nested tween belongs to its sequence's timeline, so it can't be stopped alone. The scope
    // below needs a manager to refer to.
    if (!core || core->nested || !core->manager) return;
    TweenManager::Scope scope(*core->manager);
    try {
        core->KillNow(complete);
    } catch (const std::exception& e) {
        // What arrives here comes from a getter, setter or start-up, as Invoke already catches
        // standard exceptions from callbacks. The tween ends without OnKill.
        Log::Exception(e);
        core->KillSilently();
    }
}

void TweenHandle::Complete(bool withCallbacks) const {
    detail::TweenCore* core = Live(core_);
    if (!core || core->nested || !core->manager) return;
    TweenManager::Scope scope(*core->manager);
    try {
        core->CompleteNow(withCallbacks);
        // CompleteNow leaves the tween active, so this second step ends it and runs OnKill. If
        // called from a callback of a running completion, both steps return at once.
        core->KillNow(false);
    } catch (const std::exception& e) {
        Log::Exception(e);
        core->KillSilently();
    }
}

detail::WaitAwaiter TweenHandle::WaitForCompletion() const {
    // The lambda shares the core, so the wait outlives the handle. An empty handle counts as
    // finished.
    return WaitUntil([core = core_] { return !core || !core->active || core->complete; });
}

void TweenHandle::ApplyEase(const EaseSettings& ease) const {
    if (detail::TweenCore* core = Live(core_)) core->ease = ease;
}

void TweenHandle::ApplyDelay(float seconds) const {
    detail::TweenCore* core = Live(core_);
    // Too late once the tween has started or its delay is running. A new delay of 1 on a tween
    // halfway through would stall it there, because Advance would find elapsedDelay still below
    // delay.
    if (!core || core->startupDone || core->elapsedDelay > 0.0f) return;
    core->delay = std::max(seconds, 0.0f);
}

void TweenHandle::ApplyUpdate(UpdateType type, bool unscaled) const {
    if (detail::TweenCore* core = Live(core_)) {
        core->updateType = type;
        core->unscaled = unscaled;
    }
}

void TweenHandle::ApplyId(TweenId id) const {
    if (detail::TweenCore* core = Live(core_)) core->id = std::move(id);
}

void TweenHandle::ApplyTarget(const Object* target) const {
    detail::TweenCore* core = Live(core_);
    if (!core) return;
    core->target = WeakRef<Object>(const_cast<Object*>(target));
    // Kept apart from the weak reference, which looks the same for a target that died and one
    // never set; TargetDied needs to tell them apart. Passing null removes the target.
    core->hasTarget = target != nullptr;
}

void TweenHandle::ApplyCallback(TweenCallback detail::TweenCore::*slot,
                                TweenCallback callback) const {
    // Each slot holds one callback, so a second OnComplete replaces the first.
    if (detail::TweenCore* core = Live(core_)) core->*slot = std::move(callback);
}

namespace {
detail::SequenceCore* LiveSequence(const std::shared_ptr<detail::TweenCore>& core) {
    // The cast gives null for a null core as well as for a tween that is no sequence, so one test
    // covers both.
    return dynamic_cast<detail::SequenceCore*>(Live(core));
}
}  // namespace

Sequence Sequence::Append(const TweenHandle& tween) const {
    if (auto* s = LiveSequence(core_)) s->Append(tween.core());
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    if (auto* s = LiveSequence(core_)) s->Join(tween.core());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const TweenHandle& tween) const {
    if (auto* s = LiveSequence(core_)) s->Insert(atSeconds, tween.core());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* s = LiveSequence(core_)) s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (auto* s = LiveSequence(core_)) s->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    if (auto* s = LiveSequence(core_)) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, TweenCallback callback) const {
    if (auto* s = LiveSequence(core_)) s->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
