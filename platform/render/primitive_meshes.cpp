/*
 * Generates boxes, cylinders, capsules, spheres and planes as ready-made meshes. Each shape adds
 * its vertices to a builder, joins them into triangles by index, and has the builder move the
 * arrays into a new mesh and compute its box. Round shapes and the plane share one grid scheme,
 * rows of vertices joined by quads, so the order in which vertices are added decides which ones
 * get joined. Normals must be set outwards as vertices are added, since the winding is derived
 * from them.
 */
#include "platform/render/primitive_meshes.h"

#include <algorithm>
#include <vector>

#include "platform/math/mathf.h"

namespace engine {

namespace {

// Collects vertices and triangles; each triangle is wound so its front faces `outward`.
struct Builder {
    // Positions, normals and uvs run in parallel: one index names the same vertex in all three.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int32_t> triangles;

    // Returns the new vertex's index. Indices are handed out consecutively, which the ring and cap
    // code counts on.
    int32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<int32_t>(positions.size() - 1);
    }
    void Triangle(int32_t a, int32_t b, int32_t c) {
        const auto at = [this](int32_t i) { return positions[static_cast<size_t>(i)]; };
        const Vector3 face = Vector3::Cross(at(b) - at(a), at(c) - at(a));
        // The summed normals stand for the outward side; if the face's cross product points
        // against them, swapping two corners flips it. Callers can therefore list corners in
        // either direction.
        const Vector3 outward = normals[static_cast<size_t>(a)] + normals[static_cast<size_t>(b)] +
                                normals[static_cast<size_t>(c)];
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    void Quad(int32_t a, int32_t b, int32_t c, int32_t d) {  // a-b-c-d around the edge
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Rings of vertices stacked up the y axis, each `segments` + 1 wide (the seam doubled so
    // the uvs wrap), joined by quads.
    void JoinRings(int32_t first, int rings, int segments) {
        // With first 0 and 3 segments the width is 4, so the quad at ring 1, segment 0 joins 4, 5,
        // 9 and 8. The last vertex of a ring is never joined back to its first, so a closed shape
        // must repeat that vertex.
        const int32_t width = segments + 1;
        for (int r = 0; r + 1 < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                const int32_t a = first + r * width + s;
                Quad(a, a + 1, a + 1 + width, a + width);
            }
    }
    // Moves the arrays out, so a builder makes one mesh only. The box is computed last because it
    // needs the vertices in place.
    MeshPtr Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uvs));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }
};

// A unit direction in the xz plane, turning from +x at 0 degrees to +z at 90.
Vector3 Around(float angleDegrees) {
    const float a = angleDegrees * Mathf::Deg2Rad;
    return {Mathf::Cos(a), 0.0f, Mathf::Sin(a)};
}

// A disc facing up or down at height y.
void Cap(Builder& b, float radius, float y, float facing, int segments) {
    const Vector3 n(0.0f, facing, 0.0f);
    // The cap has vertices of its own, even where it meets the side, because its normals point
    // along y and the side's point outwards; sharing them would blur the edge.
    const int32_t centre = b.Vertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const Vector3 dir = Around(360.0f * static_cast<float>(s) / static_cast<float>(segments));
        b.Vertex(dir * radius + Vector3(0.0f, y, 0.0f), n,
                 {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f});
    }
    // The rim follows the centre directly. With 3 segments it takes centre + 1 to centre + 4, and
    // the last triangle uses centre + 3 and centre + 4.
    for (int s = 0; s < segments; ++s) b.Triangle(centre, centre + 1 + s, centre + 2 + s);
}

}  // namespace

// Uses 24 vertices, four to a face, so that each face has its own flat normal and the full uv
// square.
MeshPtr PrimitiveMeshes::Box(const Vector3& size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * sign;
            // The next two axes in turn span the face: for x they are y and z. Opposite faces use
            // the same pair, so one of them is walked the wrong way round, which Triangle
            // corrects.
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 v = axes[(axis + 2) % 3];
            // Scaling by the half size picks out one component. For size (2, 4, 6) the +x face has
            // its centre at (1, 0, 0) and its first corner at (1, -2, -3).
            const Vector3 centre = Vector3::Scale(n, h);
            const Vector3 du = Vector3::Scale(u, h);
            const Vector3 dv = Vector3::Scale(v, h);
            const int32_t a = b.Vertex(centre - du - dv, n, {0.0f, 0.0f});
            const int32_t c1 = b.Vertex(centre + du - dv, n, {1.0f, 0.0f});
            const int32_t c2 = b.Vertex(centre + du + dv, n, {1.0f, 1.0f});
            const int32_t c3 = b.Vertex(centre - du + dv, n, {0.0f, 1.0f});
            b.Quad(a, c1, c2, c3);
        }
    }
    return b.Finish("Box");
}

MeshPtr PrimitiveMeshes::Cylinder(float radius, float height, int segments) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    const int32_t first = static_cast<int32_t>(b.positions.size());
    for (float y : {-h, h}) {
        // Runs to segments inclusive: the last vertex repeats the first position with u at 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 dir = Around(360.0f * t);
            b.Vertex(dir * radius + Vector3(0.0f, y, 0.0f), dir, {t, y > 0.0f ? 1.0f : 0.0f});
        }
    }
    b.JoinRings(first, 2, segments);
    Cap(b, radius, h, 1.0f, segments);
    Cap(b, radius, -h, -1.0f, segments);
    return b.Finish("Cylinder");
}

MeshPtr PrimitiveMeshes::Capsule(float radius, float height, int segments) {
    segments = std::max(segments, 4);
    const int quarter = std::max(segments / 4, 2);  // rings per hemisphere
    // Half the length of the straight part: height 3 and radius 0.5 give 1. A height below the
    // diameter gives 0, and the shape becomes a sphere.
    const float middle = std::max(height * 0.5f - radius, 0.0f);
    Builder b;
    const int32_t first = static_cast<int32_t>(b.positions.size());
    int rings = 0;
    // Bottom pole to top pole; the two hemispheres are pushed apart by the straight middle.
    for (int half = 0; half < 2; ++half) {
        // Both halves include the equator, once at -middle and once at +middle, and the quads
        // between those two rings form the straight side. With 16 segments there are 4 steps per
        // half and 10 rings in all.
        for (int r = 0; r <= quarter; ++r) {
            const float latitude =
                (half == 0 ? -90.0f + 90.0f * r / quarter : 90.0f * r / quarter) * Mathf::Deg2Rad;
            const float offset = half == 0 ? -middle : middle;
            for (int s = 0; s <= segments; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(segments);
                const Vector3 around = Around(360.0f * t);
                const Vector3 n =
                    around * Mathf::Cos(latitude) + Vector3(0.0f, Mathf::Sin(latitude), 0.0f);
                const Vector3 p = n * radius + Vector3(0.0f, offset, 0.0f);
                // Follows the height, not the ring number, so the texture is not squeezed into the
                // straight part. For height 3 and radius 0.5, the lower equator at y = -1 gets 0.5
                // / 3, about 0.17.
                const float v = (p.y + middle + radius) / (2.0f * (middle + radius));
                b.Vertex(p, n, {t, v});
            }
            ++rings;
        }
    }
    b.JoinRings(first, rings, segments);
    return b.Finish("Capsule");
}

MeshPtr PrimitiveMeshes::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder b;
    // Here rings counts the bands between rows, so there is one more row of vertices: the defaults
    // give 13 rows of 25. The first and last rows each gather at a pole, where half the triangles
    // have practically no area.
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float latitude = (-90.0f + 180.0f * v) * Mathf::Deg2Rad;
        for (int s = 0; s <= segments; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n = Around(360.0f * t) * Mathf::Cos(latitude) +
                              Vector3(0.0f, Mathf::Sin(latitude), 0.0f);
            b.Vertex(n * radius, n, {t, v});
        }
    }
    b.JoinRings(0, rings + 1, segments);
    return b.Finish("Sphere");
}

MeshPtr PrimitiveMeshes::Plane(float width, float depth, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    Builder b;
    const int n = subdivisions;
    // A side of n squares needs n + 1 points: with n = 2 and width 10, x takes -5, 0 and 5.
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(n);
            const float v = static_cast<float>(z) / static_cast<float>(n);
            b.Vertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, Vector3::up(), {u, v});
        }
    // Rows along z serve as the rings; as JoinRings does not close them, the sheet stays open at
    // its edges.
    b.JoinRings(0, n + 1, n);
    return b.Finish("Plane");
}

}  // namespace engine
