#pragma once

// Only physics_world_impl.h and the physics sources include this (it sees Bullet).

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

// The world's broadphase. A moved proxy meets the fixed tree's leaves by a scan of them in
// the tree's own order instead of a walk down it. While `SetSkipping(true)` holds, ray and
// sweep walks leave out
// the objects `skipped` names (triggers, for queries that pass through them): they walk a
// copy of the two trees without the subtrees that hold only such objects, so every other
// object is offered to the query exactly as, and in the order, the whole trees would.
// Each tree's copy is remade after something changed that tree.
class QueryBroadphase final : public btDbvtBroadphase {
public:
    using Skipped = bool (*)(const btCollisionObject& object);
    explicit QueryBroadphase(Skipped skipped) : skipped_(skipped) {}

    // `passed` (when set) is also left out: a proxy the query refuses whatever it is offered.
    void SetSkipping(bool skipping, const btBroadphaseProxy* passed = nullptr) {
        skipping_ = skipping;
        passed_ = skipping ? passed : nullptr;
    }

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                   int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                 btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                 const btVector3& aabbMax) override;

private:
    struct Node {
        float box[6];                        // lowest x y z, then highest x y z
        int children[2] = {-1, -1};          // -1: none (a child of skipped objects only)
        btBroadphaseProxy* proxy = nullptr;  // set for a leaf
    };
    struct Ray;
    struct Tree {
        bool stale = true;
        std::vector<Node> nodes;  // the root first, when there is one
        // The leaves in the order the walk meets them. A parent's box holds its children's
        // and the box test is monotone, so testing the leaves alone finds the same ones,
        // when no box is NaN.
        std::vector<Node> leaves;
        bool scanLeaves = false;
    };
    // A leaf of the fixed tree, every one, for a moved proxy's collide against that tree.
    struct FixedLeaf {
        btDbvtVolume volume;
        const btDbvtNode* node;
    };
    void FixedChanged();
    // Lists the fixed leaves again if the tree changed; false while they cannot be scanned.
    bool FixedLeavesScanned();
    void ListFixedLeaves(const btDbvtNode* node);
    // As Bullet's collide of the fixed tree against a proxy's leaf: the leaves whose boxes
    // overlap the proxy's, in the order the tree walk meets them (boxes nest, the test is
    // monotone), paired with it.
    void CollideWithFixed(btDbvtProxy& proxy);
    void AddPair(const btDbvtNode* a, const btDbvtNode* b);
    int Copy(const btDbvtNode* node, std::vector<Node>& nodes) const;
    void Refresh(int set);
    void ListLeaves(Tree& tree, int node) const;
    void MarkChanged(const btBroadphaseProxy* proxy);
    void Walk(const Tree& tree, const Ray& ray, btBroadphaseRayCallback& rayCallback);

    Skipped skipped_;
    bool skipping_ = false;
    const btBroadphaseProxy* passed_ = nullptr;
    Tree trees_[2];                       // the dynamic and the fixed tree
    std::vector<FixedLeaf> fixedLeaves_;  // in the order a walk of the fixed tree meets them
    bool fixedLeavesStale_ = true;
    bool fixedLeavesScanned_ = false;  // false while a box is NaN
    std::vector<int> stack_;
};

}  // namespace engine
