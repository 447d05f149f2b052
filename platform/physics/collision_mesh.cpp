/*
 * Measures a collision mesh and checks that its triangle list can be used; Validate reports only
 * the first fault it finds.
 */
#include "platform/physics/collision_mesh.h"

namespace engine {

Bounds CollisionMesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 min = vertices.front();
    Vector3 max = vertices.front();
    for (const Vector3& v : vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    Bounds box;
    box.SetMinMax(min, max);
    return box;
}

std::string CollisionMesh::Validate() const {
    if (triangles.empty()) return "the mesh has no triangles";
    if (triangles.size() % 3 != 0)
        return "the triangle list has " + std::to_string(triangles.size()) +
               " indices, not a multiple of 3";
    const int count = static_cast<int>(vertices.size());
    // With 4 vertices the valid indices are 0 to 3.
    for (size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || triangles[i] >= count)
            return "triangle index " + std::to_string(i) + " is " + std::to_string(triangles[i]) +
                   ", outside the " + std::to_string(count) + " vertices";
    return "";
}

}  // namespace engine
