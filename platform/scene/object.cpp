/*
 * Gives each object an id and a shared life record, and routes destruction to the current runtime.
 * The record can outlive its object, and its null pointer then tells weak references that the
 * object is gone.
 */
#include "platform/scene/object.h"

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/scene_manager.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
}

Object::~Object() {
    MarkDead();
}

void Object::MarkDead() {
    life_->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (!object || !Runtime::HasCurrent()) return;
    Runtime::Current().ScheduleDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !Runtime::HasCurrent()) return;
    Runtime::Current().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    // A component stands for the object it is attached to.
    if (auto* component = dynamic_cast<Component*>(object)) go = &component->gameObject();
    if (!go || !Runtime::HasCurrent()) return;
    if (go->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects");
        return;
    }
    Scene& persistent = Runtime::Current().scenes().persistentScene();
    if (go->scene() == &persistent) return;
    // Leave the old scene's root list while scene_ still names it; otherwise unloading that scene
    // would destroy the object as well.
    if (go->scene_) go->scene_->RemoveRoot(go);
    persistent.AddRoot(go);
    go->transform().SetSceneRecursively(&persistent);
}

}  // namespace engine
