#pragma once

// Only the physics sources include this (it sees Bullet).

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A mesh collider's triangles, whose short queries (wheel rays, a body's contacts) skip the
// walk down Bullet's tree. The tree's quantized space is cut into cells, each listing, in tree
// order, the leaves whose boxes reach into it. A query
// whose box fits in one cell gives each of those leaves the very test the tree walk gives a
// leaf. A parent's box holds its children's and each test is monotone in the box, so the walk
// reaches a leaf exactly when the leaf's own test passes: the same triangles are reported, in
// the same order. Any other query walks the tree.
class MeshShape final : public btBvhTriangleMeshShape {
public:
    explicit MeshShape(btStridingMeshInterface* mesh);

    // Bullet rebuilds the tree for a new scale; the cells, made for the old one, are dropped.
    void setLocalScaling(const btVector3& scaling) override;
    // As Bullet's: every triangle whose box overlaps the box.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;
    // As `performRaycast`: every triangle whose box the segment passes.
    void RayTriangles(btTriangleCallback* callback, const btVector3& from, const btVector3& to);

    // How many queries the cells answered; for tests.
    size_t cellQueries() const { return cellQueries_; }

private:
    struct Leaf {
        unsigned short min[3];
        unsigned short max[3];
        std::uint32_t triangle;  // into `triangles_`
    };
    // A leaf's triangle, read once from the mesh as the tree's walk would read it.
    struct Triangle {
        btVector3 corners[3];
        int part = 0;
        int index = 0;
    };
    // A cell's leaves in `leaves_`, found by open addressing on its key.
    struct Slot {
        std::uint64_t key = kNoKey;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};

    static std::uint64_t KeyOf(const int* cell);
    // Lists every leaf in the cells it reaches; false when that would take too much room.
    bool ListLeaves();
    // The leaves of the cell whose box holds the quantized box; false when none holds it.
    bool CellHolding(const unsigned short* min, const unsigned short* max,
                     std::span<const Leaf>& leaves) const;
    size_t SlotOf(std::uint64_t key) const;
    Triangle TriangleOf(int partAndTriangle) const;
    void ReportTriangle(btTriangleCallback* callback, std::uint32_t triangle) const;
    bool ParentsHoldChildren() const;

    btOptimizedBvh* bvh_ = nullptr;  // the base's tree
    bool cellsUsable_ = false;
    int nodeCount_ = 0;
    int cellShift_[3] = {};            // a cell spans 2^shift quantized units
    int cellReach_[3] = {};            // how far a cell's box reaches past its own span
    std::vector<Leaf> leaves_;         // cell after cell, each in tree order
    std::vector<Triangle> triangles_;  // by leaf, in tree order
    std::vector<Slot> slots_;          // a power of two of them, at most half used
    int slotBits_ = 0;
    mutable size_t cellQueries_ = 0;
};

}  // namespace engine
