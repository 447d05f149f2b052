#pragma once

#include <memory>
#include <vector>

#include "platform/loop/delayed_calls.h"
#include "platform/loop/main_thread_queue.h"
#include "platform/loop/routine.h"
#include "platform/loop/runtime_system.h"
#include "platform/loop/time.h"
#include "platform/scene/component.h"

namespace engine {

class Component;
class GameObject;
class SceneManager;

// The loop that owns every game object and drives every component. One frame, `Step`:
//  1. clocks advance by the frame's real time (bounded by maximumDeltaTime, then scaled);
//  2. fixed steps catch up with game time, each: pending Starts, FixedUpdate, the systems'
//     fixed step (physics, then contact and trigger callbacks), routines waiting for it;
//  3. the systems sample input; the main-thread queue is drained; scene loads advance;
//  4. pending Starts, Update, routines waiting for the next frame, seconds or a condition,
//     delayed calls, the systems' update (tweens);
//  5. LateUpdate, the systems' late update; rendering;
//  6. routines waiting for the end of the frame; deferred destroys; the systems' frame end.
// Tests make one runtime and advance it by hand; exactly one runtime is current at a time.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws std::logic_error when no runtime exists.
    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame that took `realDeltaSeconds` of real time.
    void Step(float realDeltaSeconds);
    // Runs frames of `frameSeconds` until `seconds` of real time have passed.
    void Run(float seconds, float frameSeconds = 1.0f / 60.0f);

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    // Sends OnApplicationQuit to every component, then destroys everything.
    void Quit();
    bool quitting() const { return quitting_; }

    TimeState& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // Systems are not owned; they run in the order added.
    void AddSystem(RuntimeSystem* system);
    void RemoveSystem(RuntimeSystem* system);

    // Every live game object in creation order.
    std::vector<GameObject*> objects() const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // While a build batch is open, components wait with Awake until the batch closes, so a
    // template or scene is complete before its components look for their partners.
    void BeginBuild();
    void EndBuild();

    // Internal entry points used by GameObject, Component and Object.
    void Register(std::unique_ptr<GameObject> object);
    void OnComponentAttached(Component& component);
    void ScheduleDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& component);

private:
    void RunFixedStep();
    void RunPendingStarts();
    void RunDeferredDestroys();
    template <class Hook>
    void ForEachUpdatable(Hook&& hook);
    template <class Hook>
    void ForEachWithHook(int hook, Hook&& call);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void DestroyGameObject(GameObject& object);
    void DestroyComponent(Component& component);
    // Drops a destroyed component from the loop's lists (compacted at the frame's end).
    void Forget(Component& component);
    void Compact();

    TimeState time_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    MainThreadQueue mainThread_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<RuntimeSystem*> systems_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null once destroyed
    // Per hook, the components whose class overrides it, in creation order; null once
    // destroyed. The loop walks these instead of every component.
    std::vector<Component*> hookLists_[kComponentHookCount];
    std::vector<std::shared_ptr<ObjectLife>> pendingStart_;
    std::vector<std::shared_ptr<ObjectLife>> pendingAwake_;
    struct PendingDestroy {
        double due;
        std::shared_ptr<ObjectLife> life;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    int buildDepth_ = 0;
    bool quitting_ = false;
    bool needsCompact_ = false;
    Runtime* previous_ = nullptr;
};

// Closes a build batch when it goes out of scope.
class BuildScope {
public:
    BuildScope() { Runtime::Current().BeginBuild(); }
    ~BuildScope() { Runtime::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine

#include "platform/scene/game_object.h"

namespace engine {

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (!object || object->destroying_) continue;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (T* t : object->GetComponents<T>()) found.push_back(t);
    }
    return found;
}

}  // namespace engine
