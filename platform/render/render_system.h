#pragma once

#include "platform/loop/runtime_system.h"
#include "platform/render/draw_list.h"

namespace engine {

class RenderBackend;
class Runtime;

// Rendering in the loop: after LateUpdate the particle systems step; at render time the
// frame's draw list is built from the scene (always, so headless runs measure it) and drawn
// when a back end is attached.
class RenderSystem final : public RuntimeSystem {
public:
    RenderSystem() = default;
    // Also adds itself to the runtime's systems, and removes itself when destroyed.
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Not owned; null draws nothing.
    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* backend() const { return backend_; }

    const DrawList& drawList() const { return drawList_; }

    void OnLateUpdate() override;
    void OnRender() override;

private:
    Runtime* runtime_ = nullptr;
    RenderBackend* backend_ = nullptr;
    DrawList drawList_;
};

}  // namespace engine
