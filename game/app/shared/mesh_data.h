#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

// A mesh kept on the CPU for the renderer to upload and the physics to collide with. Tangents
// and colours stay empty where a mesh has none.
struct MeshData {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color32> colors;
    std::vector<engine::Vector2> uvs;
    std::vector<int32_t> triangles;  // three vertex indices per triangle
    engine::Bounds bounds;

    // Bounds of every position; an empty box at the origin for no positions.
    void RecalculateBounds();
};
