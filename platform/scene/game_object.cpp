/*
 * Creates game objects, hands them to the runtime to own, and keeps each one's component list and
 * cached active flag current. Create adds the Transform before anything else and lists the object
 * in its scene before registering it. Changes to components or to the active flag go through
 * TreeChanged, so that caches of the tree move on, and the runtime is told when a component is
 * attached or the effective active state flips.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/loop/runtime.h"
#include "platform/scene/scene_manager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : scene_(scene) {
    SetName(std::move(name));
}

GameObject::~GameObject() {
    // Components go first, the transform last, so every component can still reach it.
    while (components_.size() > 1) components_.pop_back();
    // The Transform is what remains, since Create added it first and the loop removes from the
    // back.
    components_.clear();
}

GameObject& GameObject::Create(std::string name) {
    Runtime& runtime = Runtime::Current();
    Scene& scene = runtime.scenes().sceneForNewObjects();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), &scene));
    GameObject& ref = *object;
    ref.runtime_ = &runtime;
    ref.transform_ = &ref.AddComponent<Transform>();
    scene.AddRoot(&ref);
    // `ref` stays valid: moving the unique_ptr passes on ownership without moving the object.
    runtime.Register(std::move(object));
    return ref;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& object = Create(std::move(name));
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

// Trusts the parent's cached flag, so it has to run from the topmost changed object downwards.
void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = ParentObject();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->activeInHierarchy_);
    for (Transform* child : transform_->children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetTreeChangeListener(TreeChangeListener listener) {
    treeChangeListener_ = listener;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    TreeChanged(*this);
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    const bool nowActive = activeInHierarchy();
    // Under an inactive parent both values are false, so switching activeSelf_ there tells the
    // runtime nothing.
    if (wasActive != nowActive && !destroying_) runtime_->OnActiveChanged(*this, nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    Component& ref = *component;
    ref.gameObject_ = this;
    ref.hooks_ = hooks;
    ref.isTransform_ = dynamic_cast<Transform*>(&ref) != nullptr;
    components_.push_back(std::move(component));
    // The Transform arrives while Create has yet to set transform_, so neither the listener nor
    // the runtime hears of it.
    if (!ref.isTransform_) {
        TreeChanged(*this);
        runtime_->OnComponentAttached(ref);
    }
}

const GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_ ? transform_->parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> children;
    for (Transform* child : transform_->children()) children.push_back(&child->gameObject());
    return children;
}

bool GameObject::IsDestroying(const Component* c) {
    return c->destroying_;
}

void GameObject::SetClassNumber(Component& c, uint32_t number) {
    c.classNumber_ = number;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    // The list owns the component, so erasing deletes it and `component` must not be used
    // afterwards.
    if (it != components_.end()) components_.erase(it);
    TreeChanged(*this);
}

}  // namespace engine
