/*
 * Keeps the list of tweens for a runtime and advances the live root ones on the frame or
 * fixed-step hook. Bulk kills and completions walk the same list. Both run inside a Scope, so the
 * list can grow during a pass but shrinks only when the outermost scope closes and Compact runs.
 */
#include "platform/tween/tween_manager.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"

namespace engine {

namespace {
TweenManager* current = nullptr;

bool IsLiveRoot(const detail::TweenCore& core) {
    return core.active && !core.nested;
}

// A failing getter, setter or start-up ends its tween rather than failing every frame.
template <class Fn>
void Guarded(detail::TweenCore& core, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
        core.KillSilently();
    }
}
}  // namespace

TweenManager::TweenManager() : TweenManager(Runtime::Current()) {}

// Remembers the manager that was current, so the destructor can hand the role back to it.
TweenManager::TweenManager(Runtime& runtime) : runtime_(&runtime), previous_(current) {
    current = this;
    runtime_->AddSystem(this);
}

TweenManager::~TweenManager() {
    runtime_->RemoveSystem(this);
    for (const auto& core : tweens_) {
        // Tweens end without OnKill here. Handles may still share the cores, so their manager
        // pointer is cleared to keep them from reaching a destroyed manager.
        core->KillSilently();
        core->Release();
        core->manager = nullptr;
    }
    tweens_.clear();
    if (current == this) current = previous_;
}

TweenManager* TweenManager::Current() {
    return current;
}

void TweenManager::OnUpdate() {
    Advance(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::OnFixedStep(float fixedDeltaTime) {
    // Real time per fixed step, for fixed tweens that ignore the time scale.
    const float scale = Time::timeScale();
    // With a fixed step of 0.02 and a time scale of 0.5, each step stands for 0.04 of real time. A
    // scale of 0 gives 0 instead of a division by zero.
    Advance(UpdateType::Fixed, fixedDeltaTime, scale > 0.0f ? fixedDeltaTime / scale : 0.0f);
}

void TweenManager::Advance(UpdateType type, float scaledDelta, float unscaledDelta) {
    Scope scope(*this);
    // The count is taken up front, so tweens added by callbacks wait for the next pass. Indexing
    // and the copied shared_ptr stay valid when such an addition reallocates the vector.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TweenCore> core = tweens_[i];
        if (!IsLiveRoot(*core) || core->updateType != type) continue;
        Guarded(*core, [&] { core->Advance(core->unscaled ? unscaledDelta : scaledDelta); });
    }
}

int TweenManager::ForEachMatching(const Match& match,
                                  const std::function<void(detail::TweenCore&)>& action) {
    Scope scope(*this);
    int touched = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TweenCore> core = tweens_[i];  // kept alive while it runs
        if (!IsLiveRoot(*core) || !match(*core)) continue;
        // Counted before the action, so a tween whose action throws is included.
        ++touched;
        Guarded(*core, [&] { action(*core); });
    }
    return touched;
}

int TweenManager::Kill(const Match& match, bool complete) {
    return ForEachMatching(match, [&](detail::TweenCore& core) { core.KillNow(complete); });
}

int TweenManager::Complete(const Match& match, bool withCallbacks) {
    return ForEachMatching(match, [&](detail::TweenCore& core) {
        core.CompleteNow(withCallbacks);
        core.KillNow(false);
    });
}

bool TweenManager::Any(const Match& match) const {
    for (const auto& core : tweens_)
        if (IsLiveRoot(*core) && match(*core)) return true;
    return false;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    core->manager = this;
    tweens_.push_back(std::move(core));
}

void TweenManager::Compact() {
    std::vector<std::shared_ptr<detail::TweenCore>> dead;
    std::erase_if(tweens_, [&](const std::shared_ptr<detail::TweenCore>& core) {
        // Tweens placed in a sequence leave the list too, but keep their lambdas because the
        // sequence still drives them.
        if (core->active && !core->nested) return false;
        if (!core->active) dead.push_back(core);
        return true;
    });
    // Released only after the erase has finished, since destroying captured objects can run code
    // that reaches this list.
    for (const auto& core : dead) core->Release();
}

}  // namespace engine
