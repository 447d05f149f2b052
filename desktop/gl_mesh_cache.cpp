/*
 * Turns each mesh into one interleaved vertex buffer and an index buffer, held in a table keyed by
 * mesh id. Get creates or refreshes an entry and must run before PlainVao, which only looks
 * entries up and borrows the vertex buffer that Upload filled. Upload throws away the mesh-order
 * copy each time it refills the buffers, so both vertex arrays always describe the same mesh
 * state. Every path that uploads or frees needs the GL context current, the destructor included.
 */
#include "desktop/gl_mesh_cache.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace {

// What the mesh shader reads per vertex.
struct GpuVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector2 uv;
    engine::Color32 color;
};

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries_) Free(entry);
}

// Names are zeroed after deletion, so freeing an entry twice does nothing. The plain vertex array
// has no vertex buffer of its own to delete.
void GlMeshCache::Free(Entry& entry) {
    if (entry.vao) glDeleteVertexArrays(1, &entry.vao);
    if (entry.vertexBuffer) glDeleteBuffers(1, &entry.vertexBuffer);
    if (entry.indexBuffer) glDeleteBuffers(1, &entry.indexBuffer);
    if (entry.plainVao) glDeleteVertexArrays(1, &entry.plainVao);
    if (entry.plainIndexBuffer) glDeleteBuffers(1, &entry.plainIndexBuffer);
    entry.vao = entry.vertexBuffer = entry.indexBuffer = 0;
    entry.plainVao = entry.plainIndexBuffer = 0;
}

const GlMeshCache::Entry* GlMeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh) {
    auto [it, added] = entries_.try_emplace(mesh->id());
    Entry& entry = it->second;
    // A new entry's uploadedChange is 0, which a mesh's own count could equal, so `added` forces
    // the first upload.
    if (added || entry.uploadedChange != mesh->changeCount()) {
        entry.mesh = mesh;
        // Recorded before the upload, so a mesh that fails validation is not tried and logged
        // again until its count moves.
        entry.uploadedChange = mesh->changeCount();
        Upload(entry, *mesh);
    }
    return entry.drawable ? &entry : nullptr;
}

void GlMeshCache::Upload(Entry& entry, const engine::Mesh& mesh) {
    if (const std::string error = mesh.Validate(); !error.empty()) {
        engine::Log::Error("[Renderer] mesh \"" + mesh.name + "\" not drawn: " + error);
        // Buffers from an earlier valid upload stay allocated; the flag alone makes Get return
        // null.
        entry.drawable = false;
        return;
    }
    const size_t count = mesh.vertices().size();
    std::vector<GpuVertex> vertices(count);
    for (size_t i = 0; i < count; ++i) {
        GpuVertex& v = vertices[i];
        v.position = mesh.vertices()[i];
        v.normal = mesh.normals().empty() ? engine::Vector3::up() : mesh.normals()[i];
        v.uv = mesh.uv().empty() ? engine::Vector2() : mesh.uv()[i];
        v.color = mesh.colors().empty() ? engine::Color32(255, 255, 255, 255) : mesh.colors()[i];
    }
    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
        glBindVertexArray(entry.vao);
        BindVertexLayout(entry.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    } else {
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only
        // the vertex buffer is bound again here.
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    }
    // The mesh-order copy is made again when a blended draw next asks for it.
    if (entry.plainVao) glDeleteVertexArrays(1, &entry.plainVao);
    if (entry.plainIndexBuffer) glDeleteBuffers(1, &entry.plainIndexBuffer);
    entry.plainVao = entry.plainIndexBuffer = 0;
    const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), usage);
    engine::MeshChunks chunks;
    if (!mesh.isDynamic()) chunks = engine::SplitIntoChunks(mesh, chunkCell_);
    // Dynamic meshes, and those the split returns no chunks for, fall back to the mesh's own
    // triangles.
    const auto& indices = chunks.chunks.empty() ? mesh.triangles() : chunks.triangles;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int32_t)),
                 indices.data(), usage);
    // Only the chunk list is moved out; `indices` may refer to chunks.triangles, whose size is
    // still read below.
    entry.chunks = std::move(chunks.chunks);
    // Unbound so that a later index buffer binding cannot replace the one this vertex array holds.
    glBindVertexArray(0);
    entry.indexCount = static_cast<GLsizei>(indices.size());
    entry.drawable = true;
    ++uploads_;
}

// The target vertex array must already be bound: each pointer call stores the layout and the
// current GL_ARRAY_BUFFER in it.
void GlMeshCache::BindVertexLayout(GLuint vertexBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, color)));
}

// Returns 0 for a mesh Get has never seen, and the ordinary vertex array for an unchunked one,
// whose indices are already in mesh order.
GLuint GlMeshCache::PlainVao(const std::shared_ptr<const engine::Mesh>& mesh) {
    const auto found = entries_.find(mesh->id());
    if (found == entries_.end()) return 0;
    Entry& entry = found->second;
    if (entry.chunks.empty() || entry.plainVao)
        return entry.chunks.empty() ? entry.vao : entry.plainVao;
    const auto& indices = mesh->triangles();
    glGenVertexArrays(1, &entry.plainVao);
    glGenBuffers(1, &entry.plainIndexBuffer);
    glBindVertexArray(entry.plainVao);
    BindVertexLayout(entry.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.plainIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return entry.plainVao;
}

void GlMeshCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            // erase returns the next valid iterator, so the loop advances itself only when it
            // keeps an entry.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
