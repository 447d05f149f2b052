#pragma once

#include <string>

#include "game/app/shared/mesh_data.h"
#include "game/bike/skidmark_strips.h"
#include "platform/scene/component.h"

namespace Quendal {

// Tyre marks on the ground as one dynamic mesh in world space. A bike adds one section per
// grounded wheel per frame with its slip as opacity; the mesh is handed over once per frame
// in which something was added.
class Skidmarks : public engine::Component {
public:
    std::string skidmarksMaterial = "skidmarks";  // drawn blending by vertex alpha
    float SkidmarkWidth = 0.5f;

    void Awake() override;
    void LateUpdate() override;

    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float opacity,
                    int lastIndex);
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal,
                    engine::Color32 colour, int lastIndex);

    // What the renderer draws.
    const MeshData& marksMesh() const { return marksMesh_; }
    const SkidMarkStrips& strips() const { return strips_; }

private:
    SkidMarkStrips strips_;
    MeshData marksMesh_;
    bool haveSetBounds = false;
};

}  // namespace Quendal
