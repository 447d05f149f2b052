#pragma once

#include "platform/loop/runtime_system.h"
#include "platform/render/draw_list.h"

namespace engine {

class RenderBackend;
class Runtime;

// Rendering in the loop: after LateUpdate the particle systems step; at render time the
// frame's draw list is built from the scene and drawn when a back end is attached. Headless
// nothing is built unless someone asks for the list.
class RenderSystem final : public RuntimeSystem {
public:
    RenderSystem();
    // Also adds itself to the runtime's systems, and removes itself when destroyed.
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Not owned; null draws nothing.
    void SetBackend(RenderBackend* backend);
    // True while there are render systems and none of them draws (a headless run): work done
    // only for the picture may be left out.
    static bool SceneDrawnNowhere();
    RenderBackend* backend() const { return backend_; }

    // The list of the last rendered frame; headless, built from the scene when asked for.
    const DrawList& drawList() const;

    void OnLateUpdate() override;
    void OnRender() override;

private:
    Runtime* runtime_ = nullptr;
    RenderBackend* backend_ = nullptr;
    mutable DrawList drawList_;
    mutable bool drawListStale_ = true;  // headless: the scene rendered since the last build
};

}  // namespace engine
