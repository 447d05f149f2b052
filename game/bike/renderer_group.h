#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class MeshRenderer;
}

// The renderers that draw one dressed part of a bike or rider (the body panels, the suit
// over every limb, the helmet shell): `painted` take the part's material, `attached` (a
// visor, the boots) only show and hide with it.
struct RendererGroup {
    std::vector<engine::WeakRef<engine::MeshRenderer>> painted;
    std::vector<engine::WeakRef<engine::MeshRenderer>> attached;

    bool empty() const { return painted.empty(); }
    void SetSharedMaterial(const engine::MaterialPtr& material) const;
    void SetVisible(bool visible) const;
    // The material of the first painted renderer still there, or null.
    engine::MaterialPtr sharedMaterial() const;
};
