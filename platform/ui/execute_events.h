#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {

// Delivery of pointer events to handler interfaces on objects.
namespace ExecuteEvents {

// True when an active, enabled component of `object` implements Handler.
template <class Handler>
bool CanHandle(const GameObject* object) {
    if (!object) return false;
    for (const auto& c : object->components())
        if (ComponentCast<Handler>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The object itself or its nearest parent that can handle the event.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* go = object; go;) {
        if (CanHandle<Handler>(go)) return go;
        Transform* parent = go->transform().parent();
        go = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls `method` on every active, enabled Handler of `object`. A handler that destroys a
// component or the object stops only the calls that would reach destroyed components.
template <class Handler>
bool Execute(GameObject* object, PointerEventData& data,
             void (Handler::*method)(PointerEventData&)) {
    if (!object) return false;
    std::vector<WeakRef<Component>> targets;
    for (const auto& c : object->components())
        if (ComponentCast<Handler>(c.get()) && c->isActiveAndEnabled())
            targets.emplace_back(c.get());
    for (const auto& target : targets) {
        Component* c = target.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        (ComponentCast<Handler>(c)->*method)(data);
    }
    return !targets.empty();
}

// Execute on the nearest object from `object` upwards that can handle it; returns that object,
// or null when there was none or the handler destroyed it.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data,
                             void (Handler::*method)(PointerEventData&)) {
    const WeakRef<GameObject> handler(GetEventHandler<Handler>(object));
    if (handler) Execute<Handler>(handler.get(), data, method);
    return handler.get();
}

}  // namespace ExecuteEvents

}  // namespace engine
