#pragma once

#include <vector>

#include "platform/render/draw_list.h"

// The order the renderer draws a camera's meshes in. Opaque meshes go near to far, so pixels
// they hide fail the depth test before they are shaded; meshes the camera stands over (the
// ground, the road, the fences round the whole track, whose box centres say nothing of how
// near they are) go after all the others, smallest first, since nearly everything else stands
// on them. Blended meshes go far to near, as blending needs.
class GlDrawOrder {
public:
    const std::vector<const engine::MeshDraw*>& Opaque(const std::vector<engine::MeshDraw>& draws,
                                                       const engine::Vector3& camera);
    const std::vector<const engine::MeshDraw*>& Blended(const std::vector<engine::MeshDraw>& draws);

private:
    struct Entry {
        bool under = false;  // the camera stands over it
        float key = 0.0f;
        const engine::MeshDraw* draw = nullptr;
    };
    std::vector<Entry> entries_;
    std::vector<const engine::MeshDraw*> order_;
};
