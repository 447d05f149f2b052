/*
 * Maintains a scene's ordered root list: a negative or too large index appends, and removing an
 * absent object changes nothing.
 */
#include "platform/scene/scene.h"

#include <algorithm>

namespace engine {

void Scene::AddRoot(GameObject* object, int index) {
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(object);
    else
        roots_.insert(roots_.begin() + index, object);
}

void Scene::RemoveRoot(GameObject* object) {
    std::erase(roots_, object);
}

}  // namespace engine
