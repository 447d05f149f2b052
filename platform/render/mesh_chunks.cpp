/*
 * Groups a mesh's triangles by the x-z cell holding their centre, then writes each group out as
 * one run of indices with its own box. Vertices are not copied or renumbered, so the new index
 * list goes with the mesh's existing vertex arrays. An empty result means there was nothing to
 * split. The mesh's bounds must be current and its indices in range, as neither is checked here.
 */
#include "platform/render/mesh_chunks.h"

#include <cmath>
#include <map>
#include <utility>

namespace engine {

MeshChunks SplitIntoChunks(const Mesh& mesh, float cellSize) {
    MeshChunks result;
    const Bounds& box = mesh.bounds();
    const auto& triangles = mesh.triangles();
    const auto& vertices = mesh.vertices();
    // Written as a negation so a NaN cell size is refused too; fewer than 6 indices hold at most
    // one whole triangle.
    if (!(cellSize > 0.0f) || triangles.size() < 6) return result;
    if (box.extents.x * 2.0f <= cellSize && box.extents.z * 2.0f <= cellSize) return result;
    const Vector3 origin = box.min();
    // With a start of -100 and cells of 50, a centre at 30 gives floor(130 / 50) = 2. One just
    // below the start gives -1, where a bare cast would merge it into cell 0.
    auto cellOf = [&](float value, float start) {
        return static_cast<int64_t>(std::floor((value - start) / cellSize));
    };
    // Cells in x-then-z order of their corner: the chunks' order does not matter to the back
    // end, which sorts them, but it is the same every time for the same mesh.
    std::map<std::pair<int64_t, int64_t>, std::vector<size_t>> cells;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3 centre = (vertices[static_cast<size_t>(triangles[t])] +
                                vertices[static_cast<size_t>(triangles[t + 1])] +
                                vertices[static_cast<size_t>(triangles[t + 2])]) /
                               3.0f;
        cells[{cellOf(centre.x, origin.x), cellOf(centre.z, origin.z)}].push_back(t);
    }
    if (cells.size() < 2) return result;
    result.triangles.reserve(triangles.size());
    result.chunks.reserve(cells.size());
    for (const auto& [cell, starts] : cells) {
        MeshChunk chunk;
        chunk.firstIndex = static_cast<uint32_t>(result.triangles.size());
        // The box comes from the vertices, not the cell, since a triangle placed by its centre can
        // reach past the cell's edges.
        Vector3 low = vertices[static_cast<size_t>(triangles[starts.front()])];
        Vector3 high = low;
        for (const size_t t : starts)
            for (size_t k = 0; k < 3; ++k) {
                const int32_t index = triangles[t + k];
                const Vector3& v = vertices[static_cast<size_t>(index)];
                low = Vector3::Min(low, v);
                high = Vector3::Max(high, v);
                result.triangles.push_back(index);
            }
        chunk.indexCount = static_cast<uint32_t>(result.triangles.size()) - chunk.firstIndex;
        chunk.bounds.SetMinMax(low, high);
        result.chunks.push_back(chunk);
    }
    return result;
}

}  // namespace engine
