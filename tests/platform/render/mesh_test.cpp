/*
 * Checks the change counter, computed normals and error text of small hand-written meshes, then
 * puts generated solids through the same validation. The one-triangle test settles the winding
 * rule, clockwise as seen from the outside, and the test of the solids relies on it when it
 * compares each face with its vertex normals. Every mesh is built inside its test, so no mesh is
 * shared between them.
 */
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include "platform/render/primitive_meshes.h"
#include "tests/platform/math/math_test_support.h"

using namespace engine;

namespace {

TEST(MeshTest, EveryWriteCountsAsAChangeAndReadsDoNot) {
    Mesh mesh;
    const uint64_t start = mesh.changeCount();
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh.SetTriangles({0, 2, 1});
    // Baseline for both halves: computing the bounds must leave this count as it is, while
    // computing normals must raise it.
    const uint64_t written = mesh.changeCount();
    EXPECT_GT(written, start);
    (void)mesh.vertices();
    mesh.RecalculateBounds();
    EXPECT_EQ(written, mesh.changeCount());
    mesh.RecalculateNormals();
    EXPECT_GT(mesh.changeCount(), written);
    EXPECT_NE(Mesh().id(), Mesh().id());
}

TEST(MeshTest, NormalsFaceTheClockwiseSide) {
    Mesh mesh;
    // Seen from above (+y), 0 -> (0,0,1) -> (1,0,0) runs clockwise.
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    // Follows from (v1 - v0) x (v2 - v0) = (0,0,1) x (1,0,0) = (0,1,0), the same cross product the
    // test of the solids takes.
    for (const Vector3& n : mesh.normals()) EXPECT_TRUE(Near({0, 1, 0}, n));
}

TEST(MeshTest, ValidateNamesWhatIsWrong) {
    // Each row gets three vertices, so index 3 is the first one past the end and one normal is too
    // few. Having no normals at all is accepted.
    const struct {
        std::vector<Vector3> normals;
        std::vector<int32_t> triangles;
        const char* error;
    } cases[] = {
        {{}, {0, 1, 2}, ""},
        {{{0, 1, 0}}, {0, 1, 2}, "normals do not match the vertices"},
        {{}, {0, 1}, "triangle indices are not a multiple of three"},
        {{}, {0, 1, 3}, "a triangle index is outside the vertices"},
        {{}, {0, -1, 2}, "a triangle index is outside the vertices"},
    };
    for (const auto& c : cases) {
        Mesh mesh;
        mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh.SetNormals(c.normals);
        mesh.SetTriangles(c.triangles);
        EXPECT_EQ(c.error, mesh.Validate());
    }
}

// Every primitive is drawable, fills its box, and every triangle faces the way its vertex
// normals point (outwards), so back-face culling keeps the outside.
TEST(PrimitiveMeshesTest, SolidsFaceOutwardsAndFillTheirBox) {
    const struct {
        const char* what;
        MeshPtr mesh;
        Vector3 size;
    } cases[] = {
        {"box", PrimitiveMeshes::Box({2, 4, 6}), {2, 4, 6}},
        {"cylinder", PrimitiveMeshes::Cylinder(0.5f, 3.0f, 16), {1, 3, 1}},
        {"capsule", PrimitiveMeshes::Capsule(0.5f, 3.0f, 16), {1, 3, 1}},
        {"short capsule is a sphere", PrimitiveMeshes::Capsule(1.0f, 0.5f, 16), {2, 2, 2}},
        {"sphere", PrimitiveMeshes::Sphere(2.0f, 24, 12), {4, 4, 4}},
        {"plane", PrimitiveMeshes::Plane(10.0f, 20.0f, 4), {10, 0, 20}},
    };
    for (const auto& c : cases) {
        const Mesh& mesh = *c.mesh;
        EXPECT_EQ("", mesh.Validate()) << c.what;
        EXPECT_TRUE(Near(c.size, mesh.bounds().size(), 1e-3f)) << c.what;
        EXPECT_TRUE(Near(Vector3::zero(), mesh.bounds().center, 1e-3f)) << c.what;
        const auto& v = mesh.vertices();
        const auto& n = mesh.normals();
        const auto& t = mesh.triangles();
        int wrong = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            const auto a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]),
                       d = static_cast<size_t>(t[i + 2]);
            // The length of this cross product is twice the triangle's area, so a collapsed
            // triangle gives almost zero and no usable direction.
            const Vector3 face = Vector3::Cross(v[b] - v[a], v[d] - v[a]);
            if (face.sqrMagnitude() < 1e-12f) continue;  // a pole's sliver
            // Just the sign matters, so the normals are summed without averaging. A dot product of
            // zero also counts as wrong.
            if (Vector3::Dot(face, n[a] + n[b] + n[d]) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(0, wrong) << c.what;
    }
}

}  // namespace
