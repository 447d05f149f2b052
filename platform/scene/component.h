#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component_cast.h"
#include "platform/scene/object.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class GameObject;
class Transform;
class RoutineHandle;
class Routine;
class Collider;
struct Collision;

// The per-frame hooks a component class overrides; the runtime calls each hook only on the
// components whose class overrides it.
enum ComponentHook : uint8_t {
    kFixedUpdateHook = 1 << 0,
    kUpdateHook = 1 << 1,
    kLateUpdateHook = 1 << 2,
    kContactHook = 1 << 3,  // any collision or trigger hook; not a list of the runtime's
};
inline constexpr int kComponentHookCount = 3;

// Base of every behaviour attached to a game object. The runtime calls the hooks below:
// Awake once when the component first becomes active (after the whole template or scene
// it belongs to is built), OnEnable/OnDisable around each active period, Start before
// its first fixed step or frame, then FixedUpdate, Update and LateUpdate while enabled
// and active, and OnDestroy last.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an active object: what gets Update calls.
    bool isActiveAndEnabled() const;
    // Whether the class overrides a collision or trigger hook (the others need no call).
    bool hearsContacts() const { return (hooks_ & kContactHook) != 0; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // Routines owned by this component; they stop when its object is deactivated or
    // destroyed. The routine runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls `action` after `delay` seconds of game time (repeating every `repeatRate` when
    // positive) while this component lives; `CancelInvoke` drops every pending call.
    void Invoke(std::function<void()> action, float delay, float repeatRate = 0.0f);
    void CancelInvoke();
    bool IsInvoking() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Contacts of this object's rigid body or colliders, delivered after each fixed step.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentLifecycle;
    friend uint32_t detail::ClassNumberOf(const Component* component);

    GameObject* gameObject_ = nullptr;
    uint32_t classNumber_ = 0;  // of the class it was made as; 0 when not known
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroying_ = false;
    bool isTransform_ = false;
    uint8_t hooks_ = 0;  // ComponentHook bits of the class
    size_t runtimeIndex_ = 0;
    size_t hookIndex_[kComponentHookCount] = {};
};

inline uint32_t detail::ClassNumberOf(const Component* component) {
    return component->classNumber_;
}

// Whether `T` overrides one of the six contact hooks, read as OverriddenHooks reads the
// frame hooks.
#define MC_OVERRIDES_HOOK(hook, Argument)                                                    \
    if constexpr (requires { &T::hook; }) {                                                  \
        if (!std::is_same_v<decltype(&T::hook), void (Component::*)(Argument)>) return true; \
    } else {                                                                                 \
        return true;                                                                         \
    }
template <class T>
constexpr bool OverridesContactHooks() {
    MC_OVERRIDES_HOOK(OnCollisionEnter, const Collision&)
    MC_OVERRIDES_HOOK(OnCollisionStay, const Collision&)
    MC_OVERRIDES_HOOK(OnCollisionExit, const Collision&)
    MC_OVERRIDES_HOOK(OnTriggerEnter, Collider&)
    MC_OVERRIDES_HOOK(OnTriggerStay, Collider&)
    MC_OVERRIDES_HOOK(OnTriggerExit, Collider&)
    return false;
}
#undef MC_OVERRIDES_HOOK

// Which hooks `T` overrides, found at compile time: `&T::Update` names Component's member
// unless T or a base between overrides it. A hook T hides from view (private or protected)
// counts as overridden.
template <class T>
constexpr uint8_t OverriddenHooks() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            hooks |= kFixedUpdateHook;
    } else {
        hooks |= kFixedUpdateHook;
    }
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
    } else {
        hooks |= kUpdateHook;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            hooks |= kLateUpdateHook;
    } else {
        hooks |= kLateUpdateHook;
    }
    if (OverridesContactHooks<T>()) hooks |= kContactHook;
    return hooks;
}

}  // namespace engine

#include "platform/scene/game_object.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

}  // namespace engine
