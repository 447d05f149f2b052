/*
 * Passes a material or a visibility switch on to weakly held renderers, skipping those already
 * destroyed, so a group stays usable after some of its parts are gone.
 */
#include "game/bike/renderer_group.h"

#include "platform/render/mesh_renderer.h"

void RendererGroup::SetSharedMaterial(const engine::MaterialPtr& material) const {
    for (const auto& renderer : painted)
        if (renderer) renderer->SetSharedMaterial(material);
}

void RendererGroup::SetVisible(bool visible) const {
    for (const auto* list : {&painted, &attached})
        for (const auto& renderer : *list)
            if (renderer) renderer->SetEnabled(visible);
}

engine::MaterialPtr RendererGroup::sharedMaterial() const {
    for (const auto& renderer : painted)
        if (renderer) return renderer->sharedMaterial();
    // Reached by an empty group and by one whose painted renderers are all gone.
    return nullptr;
}
