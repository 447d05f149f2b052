#pragma once

#include <string>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/vector3.h"

namespace engine {

// Triangles for a mesh collider, in the collider's local space. Each three entries of
// `triangles` index one triangle; its front face is the one from which a, b, c run
// clockwise (normal = Cross(b - a, c - a)); ray and sphere casts only hit front faces.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // The box around every vertex; empty at the origin for no vertices.
    Bounds bounds() const;
    // Empty text when the mesh can be used, else what is wrong with it.
    std::string Validate() const;
};

}  // namespace engine
