#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <vector>
#include "desktop/gl.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_chunks.h"

// The GPU copies of the scene's meshes: a vertex array per mesh, uploaded when first drawn
// and again only when the mesh's change count moved. A mesh that cannot be drawn is logged
// once per change and skipped. A still mesh wider than one chunk cell (a track's scenery,
// road and fences) is kept with its triangles grouped by chunks, which the renderer culls,
// orders and lights one by one; for a blended draw, whose triangles must keep their order,
// a second index buffer in the mesh's own order is made when first needed.
class GlMeshCache {
public:
    // Metres of the x-z plane per chunk: big enough that a track makes few draws, small enough
    // that a chunk is lit by the lamps near it rather than by every lamp along the road.
    static constexpr float kChunkCell = 32.0f;

    struct Entry {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        std::vector<engine::MeshChunk> chunks;  // empty: drawn whole
        GLuint plainVao = 0;                    // chunked meshes: the triangles in mesh order
        GLuint plainIndexBuffer = 0;
        uint64_t uploadedChange = 0;
        bool drawable = false;
        std::weak_ptr<const engine::Mesh> mesh;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's vertex array, current; null when it cannot be drawn.
    const Entry* Get(const std::shared_ptr<const engine::Mesh>& mesh);
    // The vertex array drawing a mesh's triangles in its own order (for blending), after
    // `Get` found it drawable.
    GLuint PlainVao(const std::shared_ptr<const engine::Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void DropUnused();

    // The chunk cell for meshes uploaded from now on; 0 draws every mesh whole (for tests).
    void SetChunkCell(float metres) { chunkCell_ = metres; }

    // Uploads so far, for the frame statistics and tests.
    uint64_t uploads() const { return uploads_; }

private:
    void Upload(Entry& entry, const engine::Mesh& mesh);
    static void BindVertexLayout(GLuint vertexBuffer);
    static void Free(Entry& entry);

    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t uploads_ = 0;
    float chunkCell_ = kChunkCell;
};
