// A mesh collider's cells answer exactly as Bullet's tree walk: the same triangles, in the
// same order, for boxes and rays of every size, inside the mesh and beyond it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/mesh_shape.h"

using engine::MeshShape;

namespace {

// Every triangle a query hands on, corners bit for bit.
struct Met {
    int part;
    int triangle;
    float corners[9];
    bool operator==(const Met& other) const {
        return part == other.part && triangle == other.triangle &&
               std::memcmp(corners, other.corners, sizeof(corners)) == 0;
    }
};

class Recorder final : public btTriangleCallback {
public:
    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        Met met{partId, triangleIndex, {}};
        for (int k = 0; k < 3; ++k)
            for (int axis = 0; axis < 3; ++axis) met.corners[3 * k + axis] = triangle[k][axis];
        met_.push_back(met);
    }
    std::vector<Met> met_;
};

// Rolling ground of small quads, with big and tiny loose triangles strewn over it and a
// wall standing up, in two parts; built twice over the same data.
class MeshShapeAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        constexpr int kSide = 48;
        constexpr float kSpacing = 1.7f;
        for (int z = 0; z <= kSide; ++z)
            for (int x = 0; x <= kSide; ++x)
                AddVertex(x * kSpacing, 2.0f * std::sin(x * 0.3f) * std::cos(z * 0.2f),
                          z * kSpacing);
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x) {
                const int a = z * (kSide + 1) + x;
                ground_.insert(ground_.end(),
                               {a, a + kSide + 1, a + 1, a + 1, a + kSide + 1, a + kSide + 2});
            }
        for (int i = 0; i < 300; ++i) {
            const float size = i % 3 == 0 ? 0.01f : (i % 3 == 1 ? 1.0f : 15.0f);
            const float cx = unit(random) * kSide * kSpacing;
            const float cz = unit(random) * kSide * kSpacing;
            const int first = static_cast<int>(vertices_.size() / 3);
            for (int k = 0; k < 3; ++k)
                AddVertex(cx + (unit(random) - 0.5f) * size, 4.0f * unit(random),
                          cz + (unit(random) - 0.5f) * size);
            loose_.insert(loose_.end(), {first, first + 1, first + 2});
        }
        const int wall = static_cast<int>(vertices_.size() / 3);
        AddVertex(10, -1, 10);
        AddVertex(60, -1, 10);
        AddVertex(10, 12, 10);
        loose_.insert(loose_.end(), {wall, wall + 1, wall + 2});

        mesh_ = std::make_unique<btTriangleIndexVertexArray>();
        AddPart(ground_);
        AddPart(loose_);
        cells_ = std::make_unique<MeshShape>(mesh_.get());
        tree_ = std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
    }
    void AddVertex(float x, float y, float z) { vertices_.insert(vertices_.end(), {x, y, z}); }
    void AddPart(const std::vector<int>& indices) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
        part.m_numVertices = static_cast<int>(vertices_.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
        part.m_vertexStride = 3 * static_cast<int>(sizeof(float));
        mesh_->addIndexedMesh(part, PHY_INTEGER);
    }

    std::vector<float> vertices_;
    std::vector<int> ground_;
    std::vector<int> loose_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_;
    std::unique_ptr<MeshShape> cells_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

TEST_F(MeshShapeAnswers, BoxesMeetTheTrianglesTheTreeWalkMeets) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-20.0f, 100.0f);
    const float halfSizes[] = {0.0f, 0.05f, 0.4f, 1.2f, 2.5f, 6.0f, 300.0f};
    size_t met = 0;
    for (int i = 0; i < 4000; ++i) {
        const float half = halfSizes[i % 7];
        const btVector3 centre(place(random), place(random) * 0.1f, place(random));
        const btVector3 min = centre - btVector3(half, half * 0.5f, half);
        const btVector3 max = centre + btVector3(half, half * 0.5f, half);
        Recorder fromCells, fromTree;
        cells_->processAllTriangles(&fromCells, min, max);
        tree_->processAllTriangles(&fromTree, min, max);
        ASSERT_EQ(fromCells.met_, fromTree.met_) << "box " << i;
        met += fromTree.met_.size();
    }
    EXPECT_GT(met, 4000u);
    EXPECT_GT(cells_->cellQueries(), 2000u);  // most were answered by the cells
}

TEST_F(MeshShapeAnswers, RaysMeetTheTrianglesTheTreeWalkMeets) {
    std::mt19937 random(9);
    std::uniform_real_distribution<float> place(-20.0f, 100.0f);
    std::uniform_real_distribution<float> turn(-1.0f, 1.0f);
    const float lengths[] = {0.0f, 0.3f, 1.0f, 2.2f, 5.0f, 80.0f};
    // Straight down, along an axis, and anywhere: zero components take another branch.
    const btVector3 axes[] = {btVector3(0, -1, 0), btVector3(1, 0, 0), btVector3(0, 0, -1)};
    size_t met = 0;
    for (int i = 0; i < 6000; ++i) {
        const btVector3 from(place(random), place(random) * 0.1f, place(random));
        btVector3 direction =
            i % 4 < 3 ? axes[i % 4] : btVector3(turn(random), turn(random), turn(random));
        if (direction.length2() < 1e-4f) direction = btVector3(0, -1, 0);
        const btVector3 to = from + direction.normalized() * lengths[i % 6];
        Recorder fromCells, fromTree;
        cells_->RayTriangles(&fromCells, from, to);
        tree_->performRaycast(&fromTree, from, to);
        ASSERT_EQ(fromCells.met_, fromTree.met_) << "ray " << i;
        met += fromTree.met_.size();
    }
    EXPECT_GT(met, 1000u);
    EXPECT_GT(cells_->cellQueries(), 3000u);
}

TEST(MeshShapeWithoutCells, AMeshOfOneTriangleIsStillMet) {
    std::vector<float> vertices = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::vector<int> indices = {0, 1, 2};
    btTriangleIndexVertexArray mesh(1, indices.data(), 3 * sizeof(int), 3, vertices.data(),
                                    3 * sizeof(float));
    MeshShape shape(&mesh);
    Recorder box, ray;
    shape.processAllTriangles(&box, btVector3(-1, -1, -1), btVector3(2, 1, 2));
    shape.RayTriangles(&ray, btVector3(0.2f, 1, 0.2f), btVector3(0.2f, -1, 0.2f));
    EXPECT_EQ(box.met_.size(), 1u);
    EXPECT_EQ(ray.met_.size(), 1u);
}

}  // namespace
