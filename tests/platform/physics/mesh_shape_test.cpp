// A mesh collider's cells answer exactly as Bullet's tree walk: the same triangles, in the
// same order, for boxes and rays of every size, inside the mesh and beyond it; and the
// world's casts built on them report what Bullet's own would, call for call.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/mesh_shape.h"
#include "platform/physics/world_casts.h"

using engine::MeshShape;

namespace {

// Every triangle a query hands on, corners bit for bit.
struct Met {
    int part;
    int triangle;
    float corners[9];
    // Compares bytes rather than numbers, so 0.0 and -0.0 count as different. The cells must hand
    // on the very same floats, not merely close ones.
    bool operator==(const Met& other) const {
        return part == other.part && triangle == other.triangle &&
               std::memcmp(corners, other.corners, sizeof(corners)) == 0;
    }
};

// Notes each triangle in the order it arrives. Comparing two of these lists therefore checks the
// order of the calls as well as the set of triangles.
class Recorder final : public btTriangleCallback {
public:
    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        Met met{partId, triangleIndex, {}};
        // Copies x, y and z into nine packed floats and leaves out the fourth component of
        // btVector3, which is no part of the corner.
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
        // A fixed seed, so a failing box or ray number can be run again on the same mesh.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // 48 squares of 1.7 m make ground 81.6 m on a side, with 49 * 49 vertices. The ranges of
        // the queries below are chosen to reach past it.
        constexpr int kSide = 48;
        constexpr float kSpacing = 1.7f;
        for (int z = 0; z <= kSide; ++z)
            for (int x = 0; x <= kSide; ++x)
                AddVertex(x * kSpacing, 2.0f * std::sin(x * 0.3f) * std::cos(z * 0.2f),
                          z * kSpacing);
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x) {
                // A row holds kSide + 1 = 49 vertices, so the square at x = 2, z = 1 starts at
                // vertex 51.
                const int a = z * (kSide + 1) + x;
                // Two triangles share the diagonal from a + 1 to a + 49. For a = 51 they are 51,
                // 100, 52 and 52, 100, 101.
                ground_.insert(ground_.end(),
                               {a, a + kSide + 1, a + 1, a + 1, a + kSide + 1, a + kSide + 2});
            }
        for (int i = 0; i < 300; ++i) {
            // Sizes take turns at 1 cm, 1 m and 15 m, so some triangles are far smaller than a
            // ground square and some cover many.
            const float size = i % 3 == 0 ? 0.01f : (i % 3 == 1 ? 1.0f : 15.0f);
            const float cx = unit(random) * kSide * kSpacing;
            const float cz = unit(random) * kSide * kSpacing;
            // Must be read before the three corners are added. The vector counts floats, hence the
            // division by 3.
            const int first = static_cast<int>(vertices_.size() / 3);
            // The order in which a call's arguments draw random numbers is left to the compiler,
            // so the triangles may differ between builds. Both shapes share the same vertices, so
            // the comparison holds either way.
            for (int k = 0; k < 3; ++k)
                AddVertex(cx + (unit(random) - 0.5f) * size, 4.0f * unit(random),
                          cz + (unit(random) - 0.5f) * size);
            loose_.insert(loose_.end(), {first, first + 1, first + 2});
        }
        // One upright triangle in the plane z = 10, 50 m long and 13 m high, which rises far above
        // the ground's 2 m waves.
        const int wall = static_cast<int>(vertices_.size() / 3);
        AddVertex(10, -1, 10);
        AddVertex(60, -1, 10);
        AddVertex(10, 12, 10);
        loose_.insert(loose_.end(), {wall, wall + 1, wall + 2});

        // Each shape over a mesh of its own: a shape's scale is its mesh's.
        for (auto* mesh : {&cellsMesh_, &treeMesh_}) {
            *mesh = std::make_unique<btTriangleIndexVertexArray>();
            // The ground becomes part 0 and the loose triangles part 1 in both meshes, so the
            // recorded part numbers can be compared directly.
            AddPart(**mesh, ground_);
            AddPart(**mesh, loose_);
        }
        cells_ = std::make_unique<MeshShape>(cellsMesh_.get());
        // The flag turns on Bullet's quantized boxes. This shape is the reference that the cells
        // must match.
        tree_ = std::make_unique<btBvhTriangleMeshShape>(treeMesh_.get(), true);
    }
    void AddVertex(float x, float y, float z) { vertices_.insert(vertices_.end(), {x, y, z}); }
    // The mesh keeps pointers into these vectors and copies nothing. All vertices and indices must
    // be in place before the first call, because a later insert could move the storage away.
    void AddPart(btTriangleIndexVertexArray& mesh, const std::vector<int>& indices) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        // Strides are in bytes from one triangle, or one vertex, to the next: three packed ints
        // here and three packed floats below.
        part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
        part.m_numVertices = static_cast<int>(vertices_.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
        part.m_vertexStride = 3 * static_cast<int>(sizeof(float));
        mesh.addIndexedMesh(part, PHY_INTEGER);
    }

    std::vector<float> vertices_;
    std::vector<int> ground_;
    std::vector<int> loose_;
    // Members are destroyed in reverse order, so the shapes go first, then the meshes they point
    // to, then the arrays the meshes point to.
    std::unique_ptr<btTriangleIndexVertexArray> cellsMesh_;
    std::unique_ptr<btTriangleIndexVertexArray> treeMesh_;
    std::unique_ptr<MeshShape> cells_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

TEST_F(MeshShapeAnswers, BoxesMeetTheTrianglesTheTreeWalkMeets) {
    std::mt19937 random(5);
    // Reaches from 20 m before the ground to about 18 m past its far edge, so some boxes lie
    // partly or wholly outside.
    std::uniform_real_distribution<float> place(-20.0f, 100.0f);
    // From a single point up to a box of 600 m that covers the whole mesh from anywhere in the
    // range.
    const float halfSizes[] = {0.0f, 0.05f, 0.4f, 1.2f, 2.5f, 6.0f, 300.0f};
    size_t met = 0;
    for (int i = 0; i < 4000; ++i) {
        const float half = halfSizes[i % 7];
        // The smaller factor keeps the height between -2 and 10, near the ground and the wall.
        const btVector3 centre(place(random), place(random) * 0.1f, place(random));
        const btVector3 min = centre - btVector3(half, half * 0.5f, half);
        const btVector3 max = centre + btVector3(half, half * 0.5f, half);
        Recorder fromCells, fromTree;
        cells_->processAllTriangles(&fromCells, min, max);
        tree_->processAllTriangles(&fromTree, min, max);
        // Stops at the first difference; its number picks the size, so box 9 has half size
        // halfSizes[2] = 0.4.
        ASSERT_EQ(fromCells.met_, fromTree.met_) << "box " << i;
        met += fromTree.met_.size();
    }
    // Guards against a test that passes by comparing empty lists.
    EXPECT_GT(met, 4000u);
    EXPECT_GT(cells_->cellQueries(), 2000u);  // most were answered by the cells
}

TEST_F(MeshShapeAnswers, RaysMeetTheTrianglesTheTreeWalkMeets) {
    std::mt19937 random(9);
    std::uniform_real_distribution<float> place(-20.0f, 100.0f);
    std::uniform_real_distribution<float> turn(-1.0f, 1.0f);
    // Length 0 makes both ends the same point, and 80 crosses nearly the whole ground.
    const float lengths[] = {0.0f, 0.3f, 1.0f, 2.2f, 5.0f, 80.0f};
    // Straight down, along an axis, and anywhere: zero components take another branch.
    const btVector3 axes[] = {btVector3(0, -1, 0), btVector3(1, 0, 0), btVector3(0, 0, -1)};
    size_t met = 0;
    for (int i = 0; i < 6000; ++i) {
        const btVector3 from(place(random), place(random) * 0.1f, place(random));
        btVector3 direction =
            i % 4 < 3 ? axes[i % 4] : btVector3(turn(random), turn(random), turn(random));
        // A random direction can come out almost zero, and normalizing it would give useless
        // numbers.
        if (direction.length2() < 1e-4f) direction = btVector3(0, -1, 0);
        // The remainders by 4 and 6 are linked: rays straight down have i divisible by 4, so they
        // take only the lengths 0, 1 and 5.
        const btVector3 to = from + direction.normalized() * lengths[i % 6];
        Recorder fromCells, fromTree;
        cells_->RayTriangles(&fromCells, from, to);
        tree_->performRaycast(&fromTree, from, to);
        ASSERT_EQ(fromCells.met_, fromTree.met_) << "ray " << i;
        met += fromTree.met_.size();
    }
    EXPECT_GT(met, 1000u);
    // Shows that the cells really answered at least half of the 6000 rays; a shape that passed its
    // queries to the tree would match without testing them.
    EXPECT_GT(cells_->cellQueries(), 3000u);
}

// Every result a cast offers, bit for bit, as the nearest-hit callbacks keep them (or, for
// `all`, without narrowing).
struct Offer {
    const btCollisionObject* object;
    int part;
    int triangle;
    // The fraction and the normal, then the hit point for sweeps. Rays fill the last three with
    // zeros, so comparing all the bytes is still well defined.
    float values[7];
    bool operator==(const Offer& other) const {
        return object == other.object && part == other.part && triangle == other.triangle &&
               std::memcmp(values, other.values, sizeof(values)) == 0;
    }
};

class RayOffers final : public btCollisionWorld::RayResultCallback {
public:
    explicit RayOffers(bool all) : all_(all) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
        // Hits on spheres, boxes and capsules may come without shape info. They are noted as -2
        // for part and triangle, so they still compare.
        const auto* info = r.m_localShapeInfo;
        offers.push_back({r.m_collisionObject,
                          info ? info->m_shapePart : -2,
                          info ? info->m_triangleIndex : -2,
                          {r.m_hitFraction, r.m_hitNormalLocal.x(), r.m_hitNormalLocal.y(),
                           r.m_hitNormalLocal.z(), 0, 0, 0}});
        // Narrowing makes the order matter. Hits offered at 0.5 and then 0.3 are both noted, while
        // 0.3 first can keep the 0.5 from being offered at all. With all_ set the fraction stays
        // at its start value and nothing is cut off.
        if (!all_) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    std::vector<Offer> offers;

private:
    bool all_;
};

class SweepOffers final : public btCollisionWorld::ConvexResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        const auto* info = r.m_localShapeInfo;
        offers.push_back({r.m_hitCollisionObject,
                          info ? info->m_shapePart : -2,
                          info ? info->m_triangleIndex : -2,
                          {r.m_hitFraction, r.m_hitNormalLocal.x(), r.m_hitNormalLocal.y(),
                           r.m_hitNormalLocal.z(), r.m_hitPointLocal.x(), r.m_hitPointLocal.y(),
                           r.m_hitPointLocal.z()}});
        // Sweeps narrow on each hit, so an equal list also means the objects were visited in an
        // equivalent order.
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    std::vector<Offer> offers;
};

// The mesh as a world object, turned and moved, among spheres, boxes and capsules.
class WorldCastsAnswer : public MeshShapeAnswers {
protected:
    void SetUp() override {
        // Must run first, since it builds the cells_ shape that is placed in the world below.
        MeshShapeAnswers::SetUp();
        world_ = std::make_unique<btCollisionWorld>(&dispatcher_, &broadphase_, &configuration_);
        // Turned 0.3 radians about the vertical and shifted, so a cast has to be carried into the
        // mesh's own space and back to give the right hits.
        btTransform placed(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(-5, 0.5f, 3));
        Add(*cells_, placed);
        std::mt19937 random(3);
        std::uniform_real_distribution<float> place(0.0f, 80.0f);
        // Three shapes serve all 60 objects, 20 each, chosen by i % 3.
        shapes_.push_back(std::make_unique<btSphereShape>(0.8f));
        shapes_.push_back(std::make_unique<btBoxShape>(btVector3(1.0f, 0.5f, 2.0f)));
        shapes_.push_back(std::make_unique<btCapsuleShape>(0.4f, 1.2f));
        for (int i = 0; i < 60; ++i)
            Add(*shapes_[i % 3],
                btTransform(btQuaternion(btVector3(0, 1, 0), 0.1f * i),
                            btVector3(place(random), 1.0f + place(random) * 0.05f, place(random))));
        world_->updateAabbs();
    }
    void Add(btCollisionShape& shape, const btTransform& placed) {
        objects_.push_back(std::make_unique<btCollisionObject>());
        objects_.back()->setCollisionShape(&shape);
        // Set before the object is added, because the world works out its broadphase box from the
        // transform at that moment.
        objects_.back()->setWorldTransform(placed);
        world_->addCollisionObject(objects_.back().get());
    }

    btDefaultCollisionConfiguration configuration_;
    // Takes the address of configuration_, which therefore has to be declared above it.
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

TEST_F(WorldCastsAnswer, RaysOfferWhatBulletsOwnRayTestOffers) {
    std::mt19937 random(21);
    std::uniform_real_distribution<float> place(-10.0f, 90.0f);
    std::uniform_real_distribution<float> turn(-1.0f, 1.0f);
    const float lengths[] = {0.4f, 1.5f, 6.0f, 120.0f};
    size_t offered = 0;
    for (int i = 0; i < 3000; ++i) {
        const btVector3 from(place(random), 2.0f + place(random) * 0.05f, place(random));
        btVector3 direction =
            i % 3 == 0 ? btVector3(0, -1, 0) : btVector3(turn(random), turn(random), turn(random));
        if (direction.length2() < 1e-4f) direction = btVector3(0, -1, 0);
        const btVector3 to = from + direction.normalized() * lengths[i % 4];
        // Every fifth ray collects all hits. The others shorten as they go, so both ways of using
        // the callback are compared.
        const bool all = i % 5 == 0;
        RayOffers ours(all), bullets(all);
        // Ours works from the broadphase alone. It is the same one the world uses, so both casts
        // see the same objects in the same tree.
        engine::RayTest(broadphase_, from, to, ours);
        world_->rayTest(from, to, bullets);
        ASSERT_EQ(ours.offers, bullets.offers) << "ray " << i;
        offered += bullets.offers.size();
    }
    EXPECT_GT(offered, 500u);
    EXPECT_GT(cells_->cellQueries(), 1000u);
}

TEST_F(WorldCastsAnswer, SphereSweepsOfferWhatBulletsOwnSweepOffers) {
    std::mt19937 random(23);
    std::uniform_real_distribution<float> place(-10.0f, 90.0f);
    std::uniform_real_distribution<float> turn(-1.0f, 1.0f);
    const float radii[] = {0.1f, 0.5f, 1.5f};
    // Length 0 is a sweep that does not move, an edge case both sides must treat alike.
    const float lengths[] = {0.0f, 1.0f, 8.0f, 60.0f};
    size_t offered = 0;
    for (int i = 0; i < 1500; ++i) {
        const btVector3 from(place(random), 3.0f + place(random) * 0.05f, place(random));
        // The y part runs from -1.5 to 0.5, so most sweeps head down towards the ground.
        btVector3 direction(turn(random), turn(random) - 0.5f, turn(random));
        if (direction.length2() < 1e-4f) direction = btVector3(0, -1, 0);
        const btVector3 to = from + direction.normalized() * lengths[i % 4];
        btSphereShape sphere(radii[i % 3]);
        SweepOffers ours, bullets;
        engine::SphereSweepTest(broadphase_, sphere, from, to, ours);
        // The identity rotation at both ends makes it a pure shift, and the last argument allows
        // no penetration.
        world_->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), bullets, 0);
        ASSERT_EQ(ours.offers, bullets.offers) << "sweep " << i;
        offered += bullets.offers.size();
    }
    EXPECT_GT(offered, 300u);
}

TEST_F(MeshShapeAnswers, AScaledMeshIsAskedThroughItsNewTree) {
    cells_->setLocalScaling(btVector3(2, 1, 2));
    tree_->setLocalScaling(btVector3(2, 1, 2));
    // Taken after the scaling, so that only the query below could change the count.
    const size_t before = cells_->cellQueries();
    Recorder fromCells, fromTree;
    // With x and z doubled, this box covers 5 to 6 m of the unscaled ground.
    cells_->processAllTriangles(&fromCells, btVector3(10, -5, 10), btVector3(12, 5, 12));
    tree_->processAllTriangles(&fromTree, btVector3(10, -5, 10), btVector3(12, 5, 12));
    EXPECT_FALSE(fromTree.met_.empty());
    EXPECT_EQ(fromCells.met_, fromTree.met_);
    // The count has not moved, so the scaled shape found its triangles without the cells.
    EXPECT_EQ(cells_->cellQueries(), before);
}

TEST(MeshShapeWithoutCells, AMeshOfOneTriangleIsStillMet) {
    std::vector<float> vertices = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::vector<int> indices = {0, 1, 2};
    btTriangleIndexVertexArray mesh(1, indices.data(), 3 * sizeof(int), 3, vertices.data(),
                                    3 * sizeof(float));
    MeshShape shape(&mesh);
    Recorder box, ray;
    shape.processAllTriangles(&box, btVector3(-1, -1, -1), btVector3(2, 1, 2));
    // The triangle lies at y = 0 with its corners at the origin, x = 1 and z = 1. The ray crosses
    // it at (0.2, 0.2), inside because 0.2 + 0.2 is less than 1.
    shape.RayTriangles(&ray, btVector3(0.2f, 1, 0.2f), btVector3(0.2f, -1, 0.2f));
    EXPECT_EQ(box.met_.size(), 1u);
    EXPECT_EQ(ray.met_.size(), 1u);
}

}  // namespace
