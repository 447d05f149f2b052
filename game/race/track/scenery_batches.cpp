/*
 * Gathers placed copies of simple shapes into one growing mesh per material name. Each Add finds
 * or starts the material's mesh, tapers the shape, then scales, turns and moves it, and appends
 * the result. Positions, normals and texture coordinates grow together, one entry per vertex, so a
 * vertex has the same index in all three lists.
 */
#include "game/race/track/scenery_batches.h"

#include "platform/math/matrix4x4.h"

using engine::Vector3;

void SceneryBatches::Add(std::string_view material, const engine::Mesh& shape,
                         const Vector3& position, const engine::Quaternion& rotation,
                         const Vector3& scale, float taper) {
    auto it = batches_.find(material);
    if (it == batches_.end()) it = batches_.emplace(std::string(material), MeshData{}).first;
    MeshData& batch = it->second;
    const int first = static_cast<int>(batch.positions.size());
    const engine::Bounds box = shape.bounds();
    const float bottom = box.min().y;
    const float height = box.size().y;
    const auto& vertices = shape.vertices();
    const auto& normals = shape.normals();
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vector3 v = vertices[i];
        // A flat shape has no height to divide by, so it is left untapered.
        if (taper != 0.0f && height > 0.0f) {
            // With taper 0.3 the bottom keeps its full width and the top gets 0.7 of it, measured
            // before scaling.
            const float narrowing = 1.0f - taper * (v.y - bottom) / height;
            v.x *= narrowing;
            v.z *= narrowing;
        }
        batch.positions.push_back(position + rotation * Vector3::Scale(v, scale));
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::up();
        // Normals take the inverse scale so flattened shapes keep their shading.
        const Vector3 scaled(n.x / (scale.x != 0.0f ? scale.x : 1.0f),
                             n.y / (scale.y != 0.0f ? scale.y : 1.0f),
                             n.z / (scale.z != 0.0f ? scale.z : 1.0f));
        Vector3 normal = rotation * scaled.normalized();
        // Narrowing sides lean back, so their normals are tipped upward by an amount that grows
        // with the taper.
        if (taper != 0.0f) normal = (normal + Vector3::up() * (0.5f * taper)).normalized();
        batch.normals.push_back(normal);
        batch.uvs.push_back(i < shape.uv().size() ? shape.uv()[i] : engine::Vector2());
    }
    // Indices are relative to the shape: after 100 earlier vertices, index 5 becomes 105.
    for (const int32_t index : shape.triangles()) batch.triangles.push_back(first + index);
}

int SceneryBatches::triangleCount() const {
    size_t count = 0;
    for (const auto& [name, batch] : batches_) count += batch.triangles.size() / 3;
    return static_cast<int>(count);
}
