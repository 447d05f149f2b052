/*
 * Steps the particle systems after LateUpdate and turns the scene into a draw list at render time.
 * The render path and the on-demand getter share one cached list, and a stale flag tells the
 * getter when to rebuild it.
 */
#include "platform/render/render_system.h"

#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_registry.h"
#include "platform/ui/screen.h"

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(&runtime) {
    runtime.AddSystem(this);
}

RenderSystem::~RenderSystem() {
    if (runtime_) runtime_->RemoveSystem(this);
}

void RenderSystem::OnLateUpdate() {
    const float dt = Time::deltaTime();
    for (ParticleSystem* system : RenderRegistry::Get().particleSystems) system->Simulate(dt);
}

void RenderSystem::OnRender() {
    if (!backend_) {
        // Headless, a frame only marks the list as outdated; the next drawList() call does the
        // build.
        drawListStale_ = true;
        return;
    }
    BuildDrawList(drawList_, Screen::width(), Screen::height());
    drawListStale_ = false;
    backend_->Draw(drawList_);
}

const DrawList& RenderSystem::drawList() const {
    if (drawListStale_) {
        BuildDrawList(drawList_, Screen::width(), Screen::height());
        drawListStale_ = false;
    }
    return drawList_;
}

}  // namespace engine
