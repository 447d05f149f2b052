#pragma once

// Only the physics sources include this (it sees Bullet).

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <unordered_map>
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
        int partAndTriangle;  // as the tree's leaf node holds it
    };
    using Cell = std::vector<Leaf>;

    static std::uint64_t KeyOf(const int* cell);
    // Lists every leaf in the cells it reaches; false when that would take too much room.
    bool ListLeaves();
    // The cell whose box holds the quantized box, or null when none does.
    const Cell* CellHolding(const unsigned short* min, const unsigned short* max) const;
    void ReportTriangle(btTriangleCallback* callback, int partAndTriangle) const;
    bool ParentsHoldChildren() const;

    btOptimizedBvh* bvh_ = nullptr;  // the base's tree
    bool cellsUsable_ = false;
    int nodeCount_ = 0;
    int cellShift_[3] = {};  // a cell spans 2^shift quantized units
    int cellReach_[3] = {};  // how far a cell's box reaches past its own span
    std::unordered_map<std::uint64_t, Cell> cells_;  // cells without leaves left out
    Cell noLeaves_;
    mutable size_t cellQueries_ = 0;
    // The cells met last, by key, so most queries skip the map.
    struct Recent {
        std::uint64_t key = 0;
        const Cell* cell = nullptr;
    };
    static constexpr size_t kRecentCells = 64;
    mutable Recent recent_[kRecentCells];
};

}  // namespace engine
