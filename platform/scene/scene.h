/*
 * Describes a scene as a handle, a name, load flags and an ordered list of root pointers that it
 * does not own. The public side only reads; the friend classes change the roots and flags.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneManager;
    friend class Transform;
    friend class GameObject;
    friend class Runtime;
    friend class Object;
    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);

    int handle_;
    std::string name_;
    bool loaded_ = false;
    // Set when unloading starts, so lookups skip the scene while its objects are destroyed.
    bool unloading_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
