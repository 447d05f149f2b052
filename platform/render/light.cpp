/*
 * Keeps the registry's light list in step with enabling, so BuildDrawList lights the frame from
 * enabled lights.
 */
#include "platform/render/light.h"

#include "platform/render/render_registry.h"

namespace engine {

Light::~Light() {
    RenderRegistry::Remove(RenderRegistry::Get().lights, this);
}

void Light::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Get().lights, this);
}

void Light::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Get().lights, this);
}

}  // namespace engine
