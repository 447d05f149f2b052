#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace Quendal {
class Skidmarks;
}

// Draws the skid marks of its object's Skidmarks as one dynamic mesh with its
// skidmarksMaterial, copied in a frame only when a section was added, so the renderer uploads it
// then and never otherwise.
class SkidmarksView : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    const engine::MeshPtr& mesh() const { return mesh_; }

private:
    Quendal::Skidmarks* marks_ = nullptr;
    engine::MeshPtr mesh_;
    int copiedMarkIndex_ = -1;
};
