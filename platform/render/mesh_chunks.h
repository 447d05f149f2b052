#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/render/mesh.h"

namespace engine {

// A run of a mesh's triangles lying near each other, with the box of their vertices (in the
// mesh's own space).
struct MeshChunk {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Bounds bounds;
};

// A mesh's triangles regrouped by square cells of its x-z plane, so a back end can cull, order
// and light each part of a mesh that spans a whole track (the scenery, the road, the fences)
// on its own. Within a chunk the triangles keep their order. No chunks when the mesh fits in
// one cell: it is drawn whole as before.
struct MeshChunks {
    std::vector<int32_t> triangles;  // every triangle once, chunk by chunk
    std::vector<MeshChunk> chunks;
};

MeshChunks SplitIntoChunks(const Mesh& mesh, float cellSize);

}  // namespace engine
