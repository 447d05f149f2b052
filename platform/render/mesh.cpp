/*
 * Stores a mesh's attribute arrays and derives its box and normals from them. The array setters
 * and Clear bump the change counter, whereas writing the box does not; MeshRenderer notices a new
 * box by comparing its values. Nothing is checked as data goes in, so the arrays may disagree
 * while a mesh is being filled, and Validate reports on the state they end up in.
 */
#include "platform/render/mesh.h"

#include <atomic>

namespace engine {

namespace {
// Atomic, so meshes built on different threads still get distinct ids; the first is 1.
std::atomic<uint64_t> nextMeshId{1};
}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}
Mesh::Mesh(std::string name) : name(std::move(name)), id_(nextMeshId++) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    Changed();
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Changed();
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Changed();
}
void Mesh::SetColors(std::vector<Color32> colors) {
    colors_ = std::move(colors);
    Changed();
}
void Mesh::SetTangents(std::vector<Vector4> tangents) {
    tangents_ = std::move(tangents);
    Changed();
}
void Mesh::SetTriangles(std::vector<int32_t> triangles) {
    triangles_ = std::move(triangles);
    Changed();
}
void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
}

// The box and the dynamic mark stay as they were; RecalculateBounds afterwards empties the box
// too.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    tangents_.clear();
    triangles_.clear();
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Seeded from a real vertex, because starting at zero would stretch the box of a mesh away
    // from the origin back to it.
    Vector3 min = vertices_.front();
    Vector3 max = min;
    for (const Vector3& v : vertices_) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    bounds_.SetMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::zero());
    const size_t count = vertices_.size();
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const auto a = static_cast<size_t>(triangles_[t]);
        const auto b = static_cast<size_t>(triangles_[t + 1]);
        const auto c = static_cast<size_t>(triangles_[t + 2]);
        // A negative index turns into a huge size_t, so this one test covers both ends. A bad
        // triangle is skipped instead of being read out of range.
        if (a >= count || b >= count || c >= count) continue;
        // Unnormalised: longer for larger faces, so big faces weigh more.
        const Vector3 face =
            Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.normalized();
    SetNormals(std::move(normals));
}

std::string Mesh::Validate() const {
    const size_t count = vertices_.size();
    auto sized = [count](size_t n) { return n == 0 || n == count; };
    if (!sized(normals_.size())) return "normals do not match the vertices";
    if (!sized(uv_.size())) return "uvs do not match the vertices";
    if (!sized(colors_.size())) return "colours do not match the vertices";
    if (!sized(tangents_.size())) return "tangents do not match the vertices";
    if (triangles_.size() % 3 != 0) return "triangle indices are not a multiple of three";
    // Without vertices any index fails here, while a wholly empty mesh passes.
    for (int32_t index : triangles_)
        if (index < 0 || static_cast<size_t>(index) >= count)
            return "a triangle index is outside the vertices";
    return {};
}

}  // namespace engine
