#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component_cast.h"
#include "platform/scene/object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class Runtime;
template <class T>
constexpr uint8_t OverriddenHooks();

// A node of a scene: a name, tag, layer, active flag, one Transform and the components
// it owns. Game objects are owned by the runtime; create them with `GameObject::Create`
// and end them with `Object::Destroy`.
class GameObject final : public Object {
public:
    // Creates an active object at the root of the scene being built, or of the active scene.
    static GameObject& Create(std::string name = "GameObject");
    // Creates an object under `parent` (local pose zero).
    static GameObject& Create(std::string name, Transform* parent);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    // The runtime the object was made in.
    Runtime& runtime() const { return *runtime_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer != layer_) ++layerChanges_;
        layer_ = layer;
    }
    // Moves on whenever any object's layer changes, so a user of layers can skip looking.
    static uint64_t layerChanges() { return layerChanges_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept current by SetActive and reparenting.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        SetClassNumber(ref, detail::ComponentClassNumber<T>());
        Attach(std::move(component), OverriddenHooks<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !IsDestroying(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T* t) { found.push_back(t); });
        return found;
    }
    // GetComponents without the list: `visit(T*)` for each, in order.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !IsDestroying(c.get())) visit(t);
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->activeInHierarchy())
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // One listener is told of every change to the shape of the tree at `object`: a parent or a
    // sibling order set, an object made active or inactive or destroyed, a component added,
    // removed, enabled or disabled; passes that redo work only after a change use it.
    using TreeChangeListener = void (*)(const GameObject& object);
    static void SetTreeChangeListener(TreeChangeListener listener);
    static void TreeChanged(const GameObject& object) {
        ++treeChanges_;
        if (treeChangeListener_) treeChangeListener_(object);
    }
    // Moves on at each such change anywhere: a cache of what the tree holds is good while it
    // stays put.
    static uint64_t treeChanges() { return treeChanges_; }

private:
    friend class Runtime;
    friend class Transform;
    friend class SceneManager;
    friend class ComponentLifecycle;
    friend class Object;

    GameObject(std::string name, Scene* scene);
    // A component about to leave (its lookups skip it already): caches move on, no pass owed.
    static void CountTreeChange() { ++treeChanges_; }
    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    const GameObject* ParentObject() const;
    static bool IsDestroying(const Component* c);
    static void SetClassNumber(Component& c, uint32_t number);
    std::vector<GameObject*> ChildObjects() const;
    template <class Visit>
    bool VisitHierarchy(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (GameObject* child : ChildObjects())
            if (!child->VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }
    void RemoveComponent(Component* component);
    // Recomputes the cached activeInHierarchy of this object and everything under it.
    void RefreshActiveInHierarchy();

    Runtime* runtime_ = nullptr;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    size_t runtimeIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    static inline TreeChangeListener treeChangeListener_ = nullptr;
    static inline uint64_t treeChanges_ = 0;
};

}  // namespace engine

#include "platform/scene/transform.h"
