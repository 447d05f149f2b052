#include "platform/loop/runtime.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"

namespace engine {

namespace {
// Runtimes form a stack linked through previous_, so they must be destroyed in the reverse order
// of their creation.
Runtime* current = nullptr;

// Indices of the hook lists, in the order of the ComponentHook bits.
constexpr int kFixedUpdateList = 0;
constexpr int kUpdateList = 1;
constexpr int kLateUpdateList = 2;

bool Alive(const std::shared_ptr<ObjectLife>& life) {
    return life && life->object;
}

// Parents come before their children in `out`; DestroyGameObject relies on this when it deletes in
// reverse.
void CollectHierarchy(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectHierarchy(child->gameObject(), out);
}
}  // namespace

Runtime::Runtime() {
    previous_ = current;
    current = this;
    Time::current_ = &time_;
    scenes_ = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
    routines_.StopAll();
    scenes_->UnloadEverything();
    scenes_.reset();
    objects_.clear();
    current = previous_;
    Time::current_ = current ? &current->time_ : nullptr;
}

Runtime& Runtime::Current() {
    // Checked in every build: without it the first game object would crash far from the cause.
    if (!current)
        throw std::logic_error(
            "Runtime::Current: no engine::Runtime exists; make one before creating game objects "
            "or using the loop's services");
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}

// A system added twice runs twice in each pass; RemoveSystem drops both entries.
void Runtime::AddSystem(RuntimeSystem* system) {
    systems_.push_back(system);
}
void Runtime::RemoveSystem(RuntimeSystem* system) {
    std::erase(systems_, system);
}

std::vector<GameObject*> Runtime::objects() const {
    std::vector<GameObject*> live;
    for (const auto& object : objects_)
        if (object && !object->destroying_) live.push_back(object.get());
    return live;
}

void Runtime::Step(float realDeltaSeconds) {
    const float realDelta = std::max(realDeltaSeconds, 0.0f);
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = realDelta;
    t.unscaledTime += realDelta;
    t.realtimeSinceStartup += realDelta;
    // The bound applies before the scale: a 1 s frame with a maximum of 1/3 and timeScale 2 gives
    // about 0.667 s, while the unscaled clocks take the full second.
    t.deltaTime = std::min(realDelta, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    int steps = 0;
    // What is left over carries to the next frame: 0.05 s of game time at a 0.02 step runs two
    // steps and leaves 0.01. The small tolerance keeps a step that is due exactly now from
    // slipping a frame through rounding.
    while (t.fixedDeltaTime > 0.0f && t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        // With the default step and limit, a frame of 0.667 s would need about 33 steps; 20 run
        // and the fixed clock then jumps to the frame's time.
        if (steps == t.maximumFixedStepsPerFrame) {
            t.fixedTime = t.time;  // drop the backlog rather than spiral
            break;
        }
        // Advanced first, because RunFixedStep shows this value to the components as the current
        // time.
        t.fixedTime += t.fixedDeltaTime;
        RunFixedStep();
        ++steps;
    }

    for (RuntimeSystem* system : systems_) system->OnFrameInput();
    mainThread_.Drain();
    scenes_->Tick();

    // Needed again after the fixed steps: a frame may have none, and the queue or a scene load may
    // just have activated components that must Start before their first Update.
    RunPendingStarts();
    ForEachWithHook(kUpdateList, [](Component& c) { c.Update(); });
    routines_.ResumeFrame(t.time, t.realtimeSinceStartup, t.frameCount);
    delayedCalls_.Run(t.time, t.realtimeSinceStartup);
    for (RuntimeSystem* system : systems_) system->OnUpdate();

    ForEachWithHook(kLateUpdateList, [](Component& c) { c.LateUpdate(); });
    for (RuntimeSystem* system : systems_) system->OnLateUpdate();
    for (RuntimeSystem* system : systems_) system->OnRender();

    routines_.ResumeEndOfFrame(t.frameCount);
    RunDeferredDestroys();
    Compact();
    for (RuntimeSystem* system : systems_) system->OnFrameEnd();
}

void Runtime::Run(float seconds, float frameSeconds) {
    // With no time per frame the clock would never reach the end.
    if (frameSeconds <= 0.0f) return;
    // The small margin avoids an extra frame from rounding: fifty frames of 0.02f add up to about
    // 0.99999998, which still counts as one second.
    const double end = time_.realtimeSinceStartup + seconds - 1e-7;
    while (time_.realtimeSinceStartup < end) Step(frameSeconds);
}

// Swaps the fixed clock into time and deltaTime for the length of one step and puts the frame's
// values back afterwards, so Update doesn't see the last step's time.
void Runtime::RunFixedStep() {
    TimeState& t = time_;
    const double frameTime = t.time;
    const float frameDelta = t.deltaTime;
    t.inFixedStep = true;
    t.time = t.fixedTime;
    t.deltaTime = t.fixedDeltaTime;
    RunPendingStarts();
    ForEachWithHook(kFixedUpdateList, [](Component& c) { c.FixedUpdate(); });
    for (RuntimeSystem* system : systems_) system->OnFixedStep(t.fixedDeltaTime);
    routines_.ResumeFixedStep();
    t.inFixedStep = false;
    t.time = frameTime;
    t.deltaTime = frameDelta;
}

// Walks all components, for the callbacks that have no hook list, such as pause and focus. The
// flags are read just before each call, since an earlier callback may have disabled or destroyed a
// later component.
template <class Hook>
void Runtime::ForEachUpdatable(Hook&& hook) {
    // Components added during this pass wait for the next one.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroying_) continue;
        if (!c->gameObject_->activeInHierarchy()) continue;
        RunLoggingFailures([&] { hook(*c); });
    }
}

template <class Hook>
void Runtime::ForEachWithHook(int hook, Hook&& call) {
    // Components added during this pass wait for the next one.
    const std::vector<Component*>& list = hookLists_[hook];
    const size_t count = list.size();
    // Walks by index because a callback that adds a component can reallocate the list. The size is
    // read again because a callback that calls Quit compacts the list during the walk.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroying_) continue;
        if (!c->gameObject_->activeInHierarchy()) continue;
        RunLoggingFailures([&] { call(*c); });
    }
}

// Repeats until the queue is empty, so a component activated by another's Start is started in the
// same call. Moving the batch out lets Activate append while the batch is walked.
void Runtime::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (const auto& life : batch) {
            if (!Alive(life)) continue;
            auto* c = static_cast<Component*>(life->object);
            // A component that was disabled and enabled again before its Start is queued twice;
            // started_ skips the second entry. One that is inactive now is dropped, and Activate
            // queues it again later.
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            // An object already on its way out is not started.
            if (c->destroyRequested_ || c->gameObject_->destroyRequested_) continue;
            c->started_ = true;
            RunLoggingFailures([&] { c->Start(); });
        }
    }
}

void Runtime::BeginBuild() {
    ++buildDepth_;
}

void Runtime::EndBuild() {
    // An unmatched call is ignored, and only the outermost close, depth 1 to 0, goes on to the
    // waiting components.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    while (!pendingAwake_.empty()) {
        auto batch = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (const auto& life : batch) {
            if (!Alive(life)) continue;
            auto* c = static_cast<Component*>(life->object);
            // Components on inactive objects are dropped here; OnActiveChanged wakes them once
            // their object becomes active.
            if (!c->destroying_ && c->gameObject_->activeInHierarchy()) Activate(*c);
        }
    }
}

void Runtime::Register(std::unique_ptr<GameObject> object) {
    object->runtimeIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

void Runtime::OnComponentAttached(Component& component) {
    component.runtimeIndex_ = components_.size();
    components_.push_back(&component);
    for (int hook = 0; hook < kComponentHookCount; ++hook) {
        // Bit n of hooks_ selects list n: a value of 5 enters the FixedUpdate and LateUpdate lists
        // and skips Update.
        if ((component.hooks_ & (1 << hook)) == 0) continue;
        component.hookIndex_[hook] = hookLists_[hook].size();
        hookLists_[hook].push_back(&component);
    }
    if (buildDepth_ > 0)
        pendingAwake_.push_back(component.life());
    else if (component.gameObject_->activeInHierarchy())
        Activate(component);
}

// Brings a component as far as its state allows. Flags make repeated calls harmless: Awake runs
// once, even when the component is disabled, and OnEnable once per enabling. Each flag is set
// before its callback, so a nested call doesn't repeat it.
void Runtime::Activate(Component& c) {
    // Keeps the life record, because a callback may destroy the component; `c` must not be touched
    // again until this has been checked.
    auto life = c.life();
    if (!c.awoken_) {
        c.awoken_ = true;
        RunLoggingFailures([&] { c.Awake(); });
        if (!Alive(life) || c.destroying_) return;
    }
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        RunLoggingFailures([&] { c.OnEnable(); });
        if (!Alive(life) || c.destroying_) return;
    }
    if (c.enabled_ && !c.started_) pendingStart_.push_back(life);
}

// OnDisable runs only to match an earlier OnEnable, and routines stop even if the component was
// already disabled.
void Runtime::Deactivate(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        RunLoggingFailures([&] { c.OnDisable(); });
    }
    routines_.StopAllOf(&c);
}

void Runtime::OnActiveChanged(GameObject& root, bool nowActive) {
    std::vector<GameObject*> hierarchy;
    CollectHierarchy(root, hierarchy);
    for (GameObject* go : hierarchy) {
        if (go->destroying_ || go->activeInHierarchy() != nowActive) continue;
        // Only objects whose state flipped: a child that is inactive itself stays as it was.
        if (go != &root && !go->activeSelf_) continue;
        // The size is read on each turn, since a callback may attach further components to this
        // object.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.isTransform_ || c.destroying_) continue;
            if (nowActive) {
                if (buildDepth_ > 0 && !c.awoken_) continue;  // awoken when the build closes
                Activate(c);
            } else {
                Deactivate(c);
            }
        }
    }
}

void Runtime::OnComponentEnabledChanged(Component& c) {
    // A component not yet awake needs nothing here: Activate reads enabled_ when its turn comes.
    if (c.destroying_ || !c.awoken_ || !c.gameObject_->activeInHierarchy()) return;
    if (c.enabled_)
        Activate(c);
    else if (c.enabledCalled_) {
        // Unlike Deactivate, disabling a component alone leaves its routines running.
        c.enabledCalled_ = false;
        RunLoggingFailures([&] { c.OnDisable(); });
    }
}

void Runtime::ScheduleDestroy(Object* object, float delay) {
    // Delays count in scaled time: 2 s requested at time 10 falls due at 12, and not while
    // timeScale is 0. Without a delay, minus infinity makes the entry due at the next
    // RunDeferredDestroys whatever the clock says.
    const double due = delay > 0.0f ? time_.time + delay : -std::numeric_limits<double>::infinity();
    if (delay <= 0.0f) object->destroyRequested_ = true;
    pendingDestroy_.push_back({due, object->life()});
}

void Runtime::RunDeferredDestroys() {
    if (pendingDestroy_.empty()) return;
    // One pass only: destroys requested by an OnDestroy callback join the new list and wait for
    // the next frame, beside the entries not yet due.
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& entry : pending) {
        if (!Alive(entry.life)) continue;
        if (entry.due <= time_.time)
            DestroyNow(entry.life->object);
        else
            pendingDestroy_.push_back(std::move(entry));
    }
}

void Runtime::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->isTransform_) {
            Log::Error(
                "Destroying the transform component is not permitted; destroy the game object");
            return;
        }
        DestroyComponent(*c);
    }
}

void Runtime::DestroyComponent(Component& c) {
    if (c.destroying_) return;
    const bool wasActive = c.awoken_ && c.gameObject_->activeInHierarchy();
    if (wasActive) Deactivate(c);
    c.destroying_ = true;
    GameObject::CountTreeChange();
    if (c.awoken_) RunLoggingFailures([&] { c.OnDestroy(); });
    routines_.StopAllOf(&c);
    delayedCalls_.CancelOwnedBy(&c);
    Forget(c);
    needsCompact_ = true;
    c.gameObject_->RemoveComponent(&c);
}

void Runtime::DestroyGameObject(GameObject& root) {
    if (root.destroying_) return;
    GameObject::TreeChanged(root);
    std::vector<GameObject*> hierarchy;
    CollectHierarchy(root, hierarchy);
    std::vector<bool> wasActive;
    for (GameObject* go : hierarchy) wasActive.push_back(go->activeInHierarchy());
    for (GameObject* go : hierarchy) go->destroying_ = true;

    for (size_t i = 0; i < hierarchy.size(); ++i) {
        if (!wasActive[i]) continue;
        for (auto& c : hierarchy[i]->components_)
            if (!c->isTransform_) Deactivate(*c);
    }
    for (GameObject* go : hierarchy) {
        for (auto& c : go->components_) {
            if (c->isTransform_) continue;
            c->destroying_ = true;
            GameObject::CountTreeChange();
            if (c->awoken_) RunLoggingFailures([&] { c->OnDestroy(); });
            routines_.StopAllOf(c.get());
            delayedCalls_.CancelOwnedBy(c.get());
            Forget(*c);
        }
    }
    root.transform().DetachFromParent();
    // Children are deleted before their parents.
    for (auto it = hierarchy.rbegin(); it != hierarchy.rend(); ++it) {
        GameObject* go = *it;
        go->transform().children_.clear();
        objects_[go->runtimeIndex_].reset();
    }
    needsCompact_ = true;
}

// Nulls the slots instead of erasing them, so walks in progress and the indices of other
// components stay correct.
void Runtime::Forget(Component& c) {
    components_[c.runtimeIndex_] = nullptr;
    for (int hook = 0; hook < kComponentHookCount; ++hook)
        if ((c.hooks_ & (1 << hook)) != 0) hookLists_[hook][c.hookIndex_[hook]] = nullptr;
}

void Runtime::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase(components_, nullptr);
    // Order is kept but positions shift: after [A, null, B] closes up, B moves from 2 to 1. With a
    // stale index, Forget would null another component's slot.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->runtimeIndex_ = i;
    for (int hook = 0; hook < kComponentHookCount; ++hook) {
        std::vector<Component*>& list = hookLists_[hook];
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->hookIndex_[hook] = i;
    }
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->runtimeIndex_ = i;
}

void Runtime::SetApplicationPaused(bool paused) {
    ForEachUpdatable([&](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SetApplicationFocused(bool focused) {
    ForEachUpdatable([&](Component& c) { c.OnApplicationFocus(focused); });
}

// Reaches disabled and inactive components too, as long as they are awake. The flag is set first,
// so a Quit from inside OnApplicationQuit returns at once.
void Runtime::Quit() {
    if (quitting_) return;
    quitting_ = true;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->destroying_) RunLoggingFailures([&] { c->OnApplicationQuit(); });
    }
    routines_.StopAll();
    scenes_->UnloadEverything();
    Compact();
}

}  // namespace engine
