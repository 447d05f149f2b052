#pragma once

#include <functional>
#include <string>

#include "game/app/shared/singleton.h"
#include "platform/loop/routine.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

// Swaps the one content scene (garage or race) loaded beside the persistent main scene, with
// its progress, and reports success or failure to the caller. The first helper created is the
// instance; a later one destroys its own object.
class SceneHelper : public PersistentSingleton<SceneHelper> {
public:
    using Callback = std::function<void(bool)>;

    static SceneHelper* instance() { return Instance(); }
    // True one frame after a scene finished loading; false from any load or unload until then.
    static bool isLoaded() { return isLoaded_; }

    // Runs DOLoadScene on the instance; nothing without one.
    static void LoadScene(const std::string& sceneName, Callback callback = {});
    // Replaces the content scene (index 1) with `sceneName` and calls `callback` once with the
    // result. Also awaitable when started by another component.
    static engine::Routine DOLoadScene(std::string sceneName, Callback callback = {});
    static void Unload(int index);
    static engine::Routine DOUnload(int index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SetLoadedNextFrame();
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene& scene);

    static inline bool isLoaded_ = false;
};
