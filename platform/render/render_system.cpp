/*
 * Runs the render side of the loop: particle systems step after LateUpdate, then OnRender builds
 * the draw list and hands it to the back end. Without a back end OnRender only marks the list
 * stale, and drawList() builds it on request, at most once per rendered frame. Two counters shared
 * by all instances tell whether anything draws.
 */
#include "platform/render/render_system.h"

#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_registry.h"
#include "platform/ui/screen.h"

namespace engine {

namespace {
int systems = 0;      // render systems alive
int withBackend = 0;  // of them, drawing to a back end
}  // namespace

RenderSystem::RenderSystem() {
    ++systems;
}

RenderSystem::RenderSystem(Runtime& runtime) : RenderSystem() {
    runtime_ = &runtime;
    runtime.AddSystem(this);
}

RenderSystem::~RenderSystem() {
    if (runtime_) runtime_->RemoveSystem(this);
    if (backend_) --withBackend;
    --systems;
}

void RenderSystem::SetBackend(RenderBackend* backend) {
    // Uncounting the old back end before counting the new one keeps withBackend right when one
    // replaces another or null is set.
    if (backend_) --withBackend;
    backend_ = backend;
    if (backend_) ++withBackend;
}

bool RenderSystem::SceneDrawnNowhere() {
    // With no render system alive this is false, so a lone simulation is not taken for a headless
    // run.
    return systems > 0 && withBackend == 0;
}

void RenderSystem::OnLateUpdate() {
    const float dt = Time::deltaTime();
    const bool unseen = SceneDrawnNowhere();
    for (ParticleSystem* system : RenderRegistry::Get().particleSystems)
        if (unseen)
            system->Skip(dt);
        else
            system->Simulate(dt);
}

void RenderSystem::OnRender() {
    if (!backend_) {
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
