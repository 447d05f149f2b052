#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;

// The render components that are enabled on active objects, in the order they were enabled.
// Components add themselves in OnEnable and leave in OnDisable and their destructor, so the
// renderer walks short lists instead of every object of the scene.
struct RenderRegistry {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<LineRenderer*> lineRenderers;
    std::vector<ParticleSystem*> particleSystems;

    static RenderRegistry& Get();

    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace engine
