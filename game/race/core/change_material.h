#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class MeshRenderer;
}

// On a crash ragdoll: takes the live racer's material, so the ragdoll wears its colours.
class ChangeMaterial : public engine::Component {
public:
    engine::WeakRef<engine::MeshRenderer> meshRenderer;
    // The rest of a part drawn in several pieces (a rider's limbs) takes the same material.
    std::vector<engine::WeakRef<engine::MeshRenderer>> sameMaterial;

    void _ChangeMaterial(const engine::MaterialPtr& material);
};
