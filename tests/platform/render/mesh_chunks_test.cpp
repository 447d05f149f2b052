#include "platform/render/mesh_chunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

// A row of unit quads (two triangles each) along x, one every `step` metres.
MeshPtr Row(int quads, float step) {
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
    for (int q = 0; q < quads; ++q) {
        const float x = static_cast<float>(q) * step;
        const auto base = static_cast<int32_t>(vertices.size());
        vertices.insert(vertices.end(), {{x, 0, 0}, {x, 0, 1}, {x + 1, 0, 0}, {x + 1, 0.5f, 1}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    auto mesh = std::make_shared<Mesh>("row");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

TEST(MeshChunksTest, AMeshWiderThanACellIsSplitByWhereItsTrianglesLie) {
    const MeshPtr mesh = Row(10, 10.0f);  // quads at 0, 10, .. 90 m
    const MeshChunks split = SplitIntoChunks(*mesh, 25.0f);
    ASSERT_EQ(4u, split.chunks.size());  // cells from 0, 25, 50 and 75 m
    // Every triangle once; a chunk's triangles in the mesh's order.
    std::vector<int32_t> sorted = split.triangles, original = mesh->triangles();
    std::sort(sorted.begin(), sorted.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(original, sorted);
    const MeshChunk& first = split.chunks[0];
    EXPECT_EQ(0u, first.firstIndex);
    EXPECT_EQ(18u, first.indexCount) << "the quads at 0, 10 and 20 m";
    EXPECT_EQ(std::vector<int32_t>(mesh->triangles().begin(), mesh->triangles().begin() + 18),
              std::vector<int32_t>(split.triangles.begin(), split.triangles.begin() + 18));
    // A chunk's box is that of its own vertices.
    EXPECT_EQ(Vector3(0, 0, 0), first.bounds.min());
    EXPECT_EQ(Vector3(21, 0.5f, 1), first.bounds.max());
    const MeshChunk& last = split.chunks[3];
    EXPECT_EQ(split.triangles.size(), last.firstIndex + last.indexCount);
    EXPECT_EQ(Vector3(80, 0, 0), last.bounds.min());
    EXPECT_EQ(Vector3(91, 0.5f, 1), last.bounds.max());
}

TEST(MeshChunksTest, AMeshWithinOneCellOrWithoutACellStaysWhole) {
    const struct {
        int quads;
        float step, cell;
    } cases[] = {
        {3, 10.0f, 25.0f},  // 21 m wide in a 25 m cell
        {10, 10.0f, 0.0f},  // no cell
    };
    for (const auto& c : cases) {
        const MeshChunks split = SplitIntoChunks(*Row(c.quads, c.step), c.cell);
        EXPECT_TRUE(split.chunks.empty()) << c.quads << " quads, cell " << c.cell;
        EXPECT_TRUE(split.triangles.empty());
    }
}

}  // namespace
