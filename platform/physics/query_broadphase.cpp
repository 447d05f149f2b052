#include "platform/physics/query_broadphase.h"

#include <algorithm>
#include <cmath>

namespace engine {

void QueryBroadphase::MarkChanged(const btBroadphaseProxy* proxy) {
    // A proxy of the fixed tree that changes leaves it for the dynamic one.
    trees_[DYNAMIC_SET].stale = true;
    if (static_cast<const btDbvtProxy*>(proxy)->stage == STAGECOUNT) FixedChanged();
}

void QueryBroadphase::FixedChanged() {
    trees_[FIXED_SET].stale = true;
    fixedLeavesStale_ = true;
}

btBroadphaseProxy* QueryBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                int shapeType, void* userPtr,
                                                int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
    trees_[DYNAMIC_SET].stale = true;  // new proxies start in the dynamic tree
    return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                         collisionFilterMask, dispatcher);
}

void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    MarkChanged(proxy);
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void QueryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                              const btVector3& aabbMax, btDispatcher* dispatcher) {
    auto& moved = *static_cast<btDbvtProxy*>(proxy);
    // A proxy leaving the fixed tree changes it: Bullet's own way, then.
    const bool fromFixed = moved.stage == STAGECOUNT;
    MarkChanged(proxy);
    if (fromFixed || m_deferedcollide || !FixedLeavesScanned()) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    // Bullet's update with its collides held back; it collides exactly when it counts an
    // update done. Then the same collides, in the same order.
    const unsigned updatesDone = m_updates_done;
    m_deferedcollide = true;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    m_deferedcollide = false;
    if (m_updates_done == updatesDone) return;
    CollideWithFixed(moved);
    struct Collider final : btDbvt::ICollide {
        explicit Collider(QueryBroadphase& owner) : owner_(owner) {}
        void Process(const btDbvtNode* a, const btDbvtNode* b) override { owner_.AddPair(a, b); }
        QueryBroadphase& owner_;
    } collider(*this);
    m_sets[DYNAMIC_SET].collideTTpersistentStack(m_sets[DYNAMIC_SET].m_root, moved.leaf, collider);
}

bool QueryBroadphase::FixedLeavesScanned() {
    if (fixedLeavesStale_) {
        fixedLeavesStale_ = false;
        fixedLeaves_.clear();
        fixedLeavesScanned_ = true;
        if (m_sets[FIXED_SET].m_root) ListFixedLeaves(m_sets[FIXED_SET].m_root);
    }
    return fixedLeavesScanned_;
}

void QueryBroadphase::ListFixedLeaves(const btDbvtNode* node) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::isnan(node->volume.Mins()[axis]) || std::isnan(node->volume.Maxs()[axis]))
            fixedLeavesScanned_ = false;
    if (node->isleaf()) {
        fixedLeaves_.push_back({node->volume, node});
        return;
    }
    // The walk takes the second child first.
    ListFixedLeaves(node->childs[1]);
    ListFixedLeaves(node->childs[0]);
}

void QueryBroadphase::CollideWithFixed(btDbvtProxy& proxy) {
    for (const FixedLeaf& leaf : fixedLeaves_)
        if (Intersect(leaf.volume, proxy.leaf->volume)) AddPair(leaf.node, proxy.leaf);
}

// As Bullet's own pairing of two leaves that met.
void QueryBroadphase::AddPair(const btDbvtNode* a, const btDbvtNode* b) {
    if (a == b) return;
    m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data),
                                    static_cast<btDbvtProxy*>(b->data));
    ++m_newpairs;
}

void QueryBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // The dynamic tree is rebalanced; the fixed one while it has rebalancing left, or when
    // proxies that kept still move into it.
    trees_[DYNAMIC_SET].stale = true;
    if (m_fixedleft > 0 || m_stageRoots[(m_stageCurrent + 1) % STAGECOUNT]) FixedChanged();
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void QueryBroadphase::resetPool(btDispatcher* dispatcher) {
    trees_[DYNAMIC_SET].stale = true;
    FixedChanged();
    btDbvtBroadphase::resetPool(dispatcher);
}

namespace {
void Fill(float box[6], const btDbvtVolume& volume) {
    for (int axis = 0; axis < 3; ++axis) {
        box[axis] = volume.Mins()[axis];
        box[3 + axis] = volume.Maxs()[axis];
    }
}
}  // namespace

// A ray or sweep as the tree walk tests it against boxes: a box shrunk by the swept shape's
// own box, entered between the near and far faces along each axis.
struct QueryBroadphase::Ray {
    float from[3];
    float inverse[3];
    int nearFace[3];  // index into Node::box
    int farFace[3];
    float nearShift[3];
    float farShift[3];
    float lambdaMax;
    float reachMin[3];  // the box the query sweeps, widened
    float reachMax[3];

    Ray(const btVector3& rayFrom, const btVector3& rayTo, const btBroadphaseRayCallback& callback,
        const btVector3& aabbMin, const btVector3& aabbMax) {
        for (int axis = 0; axis < 3; ++axis) {
            // Far wider than the rounding of the slab test, so a box it rules out the slab
            // test would have ruled out too.
            const float margin =
                0.05f + 1e-4f * std::max(std::abs(rayFrom[axis]), std::abs(rayTo[axis]));
            reachMin[axis] = std::min(rayFrom[axis], rayTo[axis]) + aabbMin[axis] - margin;
            reachMax[axis] = std::max(rayFrom[axis], rayTo[axis]) + aabbMax[axis] + margin;
            const bool backward = callback.m_signs[axis] != 0;
            from[axis] = rayFrom[axis];
            inverse[axis] = callback.m_rayDirectionInverse[axis];
            nearFace[axis] = (backward ? 3 : 0) + axis;
            farFace[axis] = (backward ? 0 : 3) + axis;
            nearShift[axis] = backward ? aabbMin[axis] : aabbMax[axis];
            farShift[axis] = backward ? aabbMax[axis] : aabbMin[axis];
        }
        lambdaMax = callback.m_lambda_max;
    }

    float Near(const float box[6], int axis) const {
        return (box[nearFace[axis]] - nearShift[axis] - from[axis]) * inverse[axis];
    }
    float Far(const float box[6], int axis) const {
        return (box[farFace[axis]] - farShift[axis] - from[axis]) * inverse[axis];
    }
    // The same comparisons, in the same order, as Bullet's own ray-box test, after a cheap
    // look at boxes plainly away from the query (NaN falls through to the test itself).
    bool Hits(const float box[6]) const {
        for (int axis = 0; axis < 3; ++axis)
            if (box[axis] > reachMax[axis] || box[3 + axis] < reachMin[axis]) return false;
        float tmin = Near(box, 0);
        float tmax = Far(box, 0);
        const float tymin = Near(box, 1);
        const float tymax = Far(box, 1);
        if ((tmin > tymax) || (tymin > tmax)) return false;
        if (tymin > tmin) tmin = tymin;
        if (tymax < tmax) tmax = tymax;
        const float tzmin = Near(box, 2);
        const float tzmax = Far(box, 2);
        if ((tmin > tzmax) || (tzmin > tmax)) return false;
        if (tzmin > tmin) tmin = tzmin;
        if (tzmax < tmax) tmax = tzmax;
        return (tmin < lambdaMax) && (tmax > 0.0f);
    }
};

int QueryBroadphase::Copy(const btDbvtNode* node, std::vector<Node>& nodes) const {
    const int index = static_cast<int>(nodes.size());
    if (node->isleaf()) {
        auto* proxy = static_cast<btBroadphaseProxy*>(node->data);
        if (skipped_(*static_cast<const btCollisionObject*>(proxy->m_clientObject))) return -1;
        nodes.push_back({{}, {-1, -1}, proxy});
        Fill(nodes.back().box, node->volume);
        return index;
    }
    nodes.push_back({{}, {-1, -1}, nullptr});
    Fill(nodes.back().box, node->volume);
    const int first = Copy(node->childs[0], nodes);
    const int second = Copy(node->childs[1], nodes);
    if (first < 0 && second < 0) {
        nodes.resize(static_cast<size_t>(index));
        return -1;
    }
    nodes[static_cast<size_t>(index)].children[0] = first;
    nodes[static_cast<size_t>(index)].children[1] = second;
    return index;
}

void QueryBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                              btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
    if (!skipping_) {
        btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
        return;
    }
    const Ray ray(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    for (int set = 0; set < 2; ++set) {
        if (trees_[set].stale) Refresh(set);
        Walk(trees_[set], ray, rayCallback);
    }
}

void QueryBroadphase::Refresh(int set) {
    Tree& tree = trees_[set];
    tree.stale = false;
    tree.nodes.clear();
    tree.leaves.clear();
    if (!m_sets[set].m_root || Copy(m_sets[set].m_root, tree.nodes) < 0) return;
    ListLeaves(tree, 0);
    // A short list is cheaper to scan than the tree is to walk.
    constexpr size_t kMostScanned = 24;
    tree.scanLeaves = tree.leaves.size() <= kMostScanned;
    for (const Node& node : tree.nodes)
        for (const float bound : node.box)
            if (std::isnan(bound)) tree.scanLeaves = false;
}

void QueryBroadphase::ListLeaves(Tree& tree, int index) const {
    const Node& node = tree.nodes[static_cast<size_t>(index)];
    if (node.proxy) {
        tree.leaves.push_back(node);
        return;
    }
    // The walk takes the second child first.
    for (const int child : {node.children[1], node.children[0]})
        if (child >= 0) ListLeaves(tree, child);
}

void QueryBroadphase::Walk(const Tree& tree, const Ray& ray, btBroadphaseRayCallback& rayCallback) {
    if (tree.nodes.empty()) return;
    if (tree.scanLeaves) {
        for (const Node& leaf : tree.leaves) {
            if (leaf.proxy != passed_ && ray.Hits(leaf.box)) rayCallback.process(leaf.proxy);
        }
        return;
    }
    // The whole tree's walk (second child first), on the copy.
    stack_.clear();
    stack_.push_back(0);
    while (!stack_.empty()) {
        const Node& node = tree.nodes[static_cast<size_t>(stack_.back())];
        stack_.pop_back();
        if (!ray.Hits(node.box)) continue;
        if (node.proxy) {
            if (node.proxy != passed_) rayCallback.process(node.proxy);
            continue;
        }
        for (const int child : node.children)
            if (child >= 0) stack_.push_back(child);
    }
}

}  // namespace engine
