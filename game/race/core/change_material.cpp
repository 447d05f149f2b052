/*
 * Gives the main renderer and then its listed pieces one shared material; with no main renderer or
 * no material, nothing changes.
 */
#include "game/race/core/change_material.h"

#include "platform/render/mesh_renderer.h"

void ChangeMaterial::_ChangeMaterial(const engine::MaterialPtr& material) {
    if (engine::MeshRenderer* renderer = meshRenderer.get(); renderer && material)
        renderer->SetSharedMaterial(material);
    else
        return;
    for (const auto& other : sameMaterial)
        if (engine::MeshRenderer* piece = other.get()) piece->SetSharedMaterial(material);
}
