#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "desktop/gl.h"
#include "platform/render/mesh.h"

// The GPU copies of the scene's meshes: a vertex array per mesh, uploaded when first drawn
// and again only when the mesh's change count moved. A mesh that cannot be drawn is logged
// once per change and skipped.
class GlMeshCache {
public:
    struct Entry {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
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
    // Frees the copies of meshes that no longer exist.
    void DropUnused();

    // Uploads so far, for the frame statistics and tests.
    uint64_t uploads() const { return uploads_; }

private:
    void Upload(Entry& entry, const engine::Mesh& mesh);
    static void Free(Entry& entry);

    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t uploads_ = 0;
};
