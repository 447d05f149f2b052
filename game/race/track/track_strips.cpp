#include "game/race/track/track_strips.h"

using engine::Vector2;
using engine::Vector3;

// Quads between two rows of points; each quad's front face is the one from which the rows
// run so that Cross(a[i+1] - a[i], b[i] - a[i]) points out of it.
void AppendStrip(MeshData& mesh, const std::vector<Vector3>& a, const std::vector<Vector3>& b,
                 const std::vector<float>& v) {
    const int first = static_cast<int>(mesh.positions.size());
    const size_t n = a.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 < n ? i : i - 1;  // the last row takes its neighbour's face
        const Vector3 normal = Vector3::Normalize(Vector3::Cross(a[j + 1] - a[j], b[j] - a[j]));
        mesh.positions.push_back(a[i]);
        mesh.positions.push_back(b[i]);
        mesh.normals.push_back(normal);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(Vector2(0.0f, v[i]));
        mesh.uvs.push_back(Vector2(1.0f, v[i]));
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const int a0 = first + static_cast<int>(2 * i);
        const int b0 = a0 + 1;
        const int a1 = a0 + 2;
        const int b1 = a0 + 3;
        mesh.triangles.insert(mesh.triangles.end(), {a0, a1, b0, a1, b1, b0});
    }
}

void AppendQuad(MeshData& mesh, const Vector3& a0, const Vector3& b0, const Vector3& a1,
                const Vector3& b1) {
    AppendStrip(mesh, {a0, a1}, {b0, b1}, {0.0f, 1.0f});
}
