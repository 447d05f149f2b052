#pragma once

#include "platform/math/vector3.h"
#include "platform/render/mesh.h"

namespace engine {

// Meshes of simple solids centred on the origin, with normals and uvs, front faces outwards.
// Round solids stand along the y axis. Segment counts below 3 (rings below 2) are raised.
struct PrimitiveMeshes {
    static MeshPtr Box(const Vector3& size);
    static MeshPtr Cylinder(float radius, float height, int segments = 24);
    // `height` is the whole length, caps included; at least the diameter.
    static MeshPtr Capsule(float radius, float height, int segments = 16);
    static MeshPtr Sphere(float radius, int segments = 24, int rings = 12);
    // Lies in the xz plane facing up, `subdivisions` squares a side.
    static MeshPtr Plane(float width, float depth, int subdivisions = 1);
};

}  // namespace engine
