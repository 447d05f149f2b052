#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/app/shared/mesh_data.h"
#include "platform/math/quaternion.h"
#include "platform/render/mesh.h"

// World-space scenery gathered into one mesh per material, so a track's trees, stands and
// houses draw in a handful of batches.
class SceneryBatches {
public:
    // Adds `shape` scaled, turned and moved into place. `taper` narrows the shape towards its
    // top (1: to a point), which makes cones of cylinders.
    void Add(std::string_view material, const engine::Mesh& shape, const engine::Vector3& position,
             const engine::Quaternion& rotation, const engine::Vector3& scale, float taper = 0.0f);

    const std::map<std::string, MeshData, std::less<>>& batches() const { return batches_; }
    int triangleCount() const;

private:
    std::map<std::string, MeshData, std::less<>> batches_;
};
