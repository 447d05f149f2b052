/*
 * Answers small box and ray queries against a triangle mesh from a grid of cells laid over the
 * leaves of Bullet's quantized tree. The constructor checks the tree and the mesh's formats, picks
 * cell sizes and lists each leaf, with its triangle copied out, in the cells it reaches. A query
 * is quantized, matched to one cell and tested against that cell's leaves. When the grid is
 * unusable or the query's box fits no cell, the base class answers instead.
 */
#include "platform/physics/mesh_shape.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
// Wide enough for a wheel's ray or a bike's contact box to fit in one cell mostly, narrow
// enough that a cell lists few triangles.
constexpr float kCellMetres = 4.0f;

// Past this many listed leaves (16 bytes each) the mesh is left to the tree alone.
constexpr size_t kMostCellEntries = size_t{4} << 20;

// Bullet packs a leaf's part number above its triangle index in one int. With 10 part bits the
// index has 21, so part 1, triangle 5 is stored as 2097152 + 5 = 2097157.
constexpr int kTriangleBits = 31 - MAX_NUM_PARTS_IN_BITS;

int PartOf(int partAndTriangle) {
    return partAndTriangle >> kTriangleBits;
}
int IndexOf(int partAndTriangle) {
    return partAndTriangle & static_cast<int>(~(~0u << kTriangleBits));
}

bool Holds(const btQuantizedBvhNode& outer, const btQuantizedBvhNode& inner) {
    for (int axis = 0; axis < 3; ++axis)
        if (inner.m_quantizedAabbMin[axis] < outer.m_quantizedAabbMin[axis] ||
            inner.m_quantizedAabbMax[axis] > outer.m_quantizedAabbMax[axis])
            return false;
    return true;
}
}  // namespace

MeshShape::MeshShape(btStridingMeshInterface* mesh) : btBvhTriangleMeshShape(mesh, true) {
    bvh_ = getOptimizedBvh();
    if (!bvh_ || !bvh_->isQuantized()) return;
    const auto& nodes = bvh_->getQuantizedNodeArray();
    if (nodes.size() == 0) return;
    // The root's escape index is the size of its whole subtree, so it counts the nodes in use; the
    // array itself can be longer. A lone leaf has no escape index and counts as 1.
    nodeCount_ = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    if (nodeCount_ < 1 || nodeCount_ > nodes.size()) return;
    // The leaves are read the way the tree's own walk reads them only for these formats.
    for (int part = 0; part < mesh->getNumSubParts(); ++part) {
        const unsigned char* vertices;
        int vertexCount, vertexStride, indexStride, faceCount;
        PHY_ScalarType vertexType, indexType;
        const unsigned char* indices;
        mesh->getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType, vertexStride,
                                               &indices, indexStride, faceCount, indexType, part);
        mesh->unLockReadOnlyVertexBase(part);
        if (vertexType != PHY_FLOAT || indexType != PHY_INTEGER) return;
    }
    if (!ParentsHoldChildren()) return;
    const unsigned short zero[3] = {0, 0, 0};
    const unsigned short one[3] = {1, 1, 1};
    const btVector3 unit = bvh_->unQuantize(one) - bvh_->unQuantize(zero);
    for (int axis = 0; axis < 3; ++axis) {
        // Looks for the largest power of two of quantized units within kCellMetres, kept between
        // 2^4 and 2^16. If 4 metres are 1000 units, the shift stops at 9: a cell spans 512 units
        // and reaches 256 past each side. An axis without a positive unit gets one cell for its
        // whole range.
        const float units = unit[axis] > 0.0f ? kCellMetres / unit[axis] : 65536.0f;
        // A power of two, so finding a query's cell is a shift.
        cellShift_[axis] = 4;
        while (cellShift_[axis] < 16 && (2 << cellShift_[axis]) <= units) ++cellShift_[axis];
        cellReach_[axis] = (1 << cellShift_[axis]) / 2;
    }
    cellsUsable_ = ListLeaves();
}

bool MeshShape::ParentsHoldChildren() const {
    const auto& nodes = bvh_->getQuantizedNodeArray();
    std::vector<int> open;  // internal nodes whose subtree the walk is in, innermost last
    for (int i = 0; i < nodeCount_; ++i) {
        // An internal node stores its subtree size negated, so subtracting that gives the index
        // just past the subtree. Node 3 storing -5 covers 3 to 7 and is popped when i is 8.
        while (!open.empty() && open.back() - nodes[open.back()].m_escapeIndexOrTriangleIndex <= i)
            open.pop_back();
        // Checking the innermost open node is enough, as its own box was already checked against
        // the one around it.
        if (!open.empty() && !Holds(nodes[open.back()], nodes[i])) return false;
        if (!nodes[i].isLeafNode()) {
            if (i + nodes[i].getEscapeIndex() > nodeCount_) return false;
            open.push_back(i);
        }
    }
    return true;
}

std::uint64_t MeshShape::KeyOf(const int* cell) {
    // A cell spans at least 16 units, so a cell number is at most 65535 / 16 = 4095 and fits its
    // 16 bits. The top 16 bits stay zero, so no key equals kNoKey.
    return static_cast<std::uint64_t>(cell[0]) | static_cast<std::uint64_t>(cell[1]) << 16 |
           static_cast<std::uint64_t>(cell[2]) << 32;
}

bool MeshShape::ListLeaves() {
    const auto& nodes = bvh_->getQuantizedNodeArray();
    size_t entries = 0;
    std::unordered_map<std::uint64_t, std::vector<Leaf>> cells;
    // The first pass only counts entries, so an oversized mesh is turned down before anything is
    // stored; the second copies the triangles and fills the cells.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < nodeCount_; ++i) {
            const btQuantizedBvhNode& node = nodes[i];
            if (!node.isLeafNode()) continue;
            // The cells whose box, its own span and the reach around it, the leaf overlaps.
            int first[3];
            int last[3];
            for (int axis = 0; axis < 3; ++axis) {
                const int size = 1 << cellShift_[axis];
                // A cell's box ends at its span plus the reach, so the first cell is (min - reach
                // - size) / size rounded up. With size 512 and reach 256, a leaf from 1000 to 1100
                // gets cells (232 + 511) / 512 = 1 to (1100 + 256) / 512 = 2: cell 0's box ends at
                // 768 and cell 3's starts at 1280.
                const int below = node.m_quantizedAabbMin[axis] - cellReach_[axis] - size;
                first[axis] = below <= 0 ? 0 : (below + size - 1) / size;
                last[axis] = std::min((node.m_quantizedAabbMax[axis] + cellReach_[axis]) / size,
                                      0xffff / size);
            }
            const size_t count = static_cast<size_t>(last[0] - first[0] + 1) *
                                 static_cast<size_t>(last[1] - first[1] + 1) *
                                 static_cast<size_t>(last[2] - first[2] + 1);
            if (pass == 0) {
                entries += count;
                continue;
            }
            Leaf leaf;
            std::copy_n(node.m_quantizedAabbMin, 3, leaf.min);
            std::copy_n(node.m_quantizedAabbMax, 3, leaf.max);
            leaf.triangle = static_cast<std::uint32_t>(triangles_.size());
            triangles_.push_back(TriangleOf(node.m_escapeIndexOrTriangleIndex));
            int cell[3];
            for (cell[0] = first[0]; cell[0] <= last[0]; ++cell[0])
                for (cell[1] = first[1]; cell[1] <= last[1]; ++cell[1])
                    for (cell[2] = first[2]; cell[2] <= last[2]; ++cell[2])
                        cells[KeyOf(cell)].push_back(leaf);
        }
        if (pass == 0 && entries > kMostCellEntries) return false;
    }
    // Two or more slots per cell leave at least half of them empty, so the search in SlotOf always
    // ends. 1000 cells give 2048 slots and slotBits_ 11.
    slotBits_ = 1;
    while ((size_t{1} << slotBits_) < 2 * cells.size()) ++slotBits_;
    slots_.assign(size_t{1} << slotBits_, Slot{});
    leaves_.reserve(entries);
    for (const auto& [key, leaves] : cells) {
        Slot& slot = slots_[SlotOf(key)];
        slot = {key, static_cast<std::uint32_t>(leaves_.size()),
                static_cast<std::uint32_t>(leaves.size())};
        leaves_.insert(leaves_.end(), leaves.begin(), leaves.end());
    }
    return true;
}

// The slot holding the key, or the empty one where it would go.
size_t MeshShape::SlotOf(std::uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - slotBits_));
    while (slots_[slot].key != key && slots_[slot].key != kNoKey) slot = (slot + 1) & mask;
    return slot;
}

bool MeshShape::CellHolding(const unsigned short* min, const unsigned short* max,
                            std::span<const Leaf>& leaves) const {
    int cell[3];
    for (int axis = 0; axis < 3; ++axis) {
        const int shift = cellShift_[axis];
        // Picks the cell holding the box's midpoint: at shift 9, a box from 900 to 1100 gives 2000
        // >> 10 = 1, whose own box is 256 to 1280. As the reach is half a cell, a box no wider
        // than a cell fits.
        cell[axis] = (min[axis] + max[axis]) >> (shift + 1);
        if (min[axis] < (cell[axis] << shift) - cellReach_[axis] ||
            max[axis] > ((cell[axis] + 1) << shift) + cellReach_[axis])
            return false;
    }
    // A cell that lists no leaves ends at an empty slot with count 0. The empty span is then a
    // complete answer, so the tree need not be walked.
    const Slot& slot = slots_[SlotOf(KeyOf(cell))];
    leaves = std::span<const Leaf>(leaves_.data() + slot.first, slot.count);
    ++cellQueries_;
    return true;
}

// A leaf's triangle as the tree's walk hands it on: its corners scaled.
MeshShape::Triangle MeshShape::TriangleOf(int partAndTriangle) const {
    Triangle found;
    found.part = PartOf(partAndTriangle);
    found.index = IndexOf(partAndTriangle);
    const unsigned char* vertices;
    int vertexCount, vertexStride, indexStride, faceCount;
    PHY_ScalarType vertexType, indexType;
    const unsigned char* indices;
    m_meshInterface->getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType,
                                                      vertexStride, &indices, indexStride,
                                                      faceCount, indexType, found.part);
    // These casts rely on the constructor having refused all but float vertices and int indices.
    const auto* corner = reinterpret_cast<const unsigned int*>(indices + found.index * indexStride);
    const btVector3& scaling = m_meshInterface->getScaling();
    for (int j = 2; j >= 0; --j) {
        const int index = static_cast<int>(corner[j]);
        const auto* v = reinterpret_cast<const float*>(vertices + index * vertexStride);
        found.corners[j] =
            btVector3(v[0] * scaling.getX(), v[1] * scaling.getY(), v[2] * scaling.getZ());
    }
    m_meshInterface->unLockReadOnlyVertexBase(found.part);
    return found;
}

void MeshShape::ReportTriangle(btTriangleCallback* callback, std::uint32_t triangle) const {
    const Triangle& met = triangles_[triangle];
    // The callback takes a writable pointer, so it gets a copy; the stored corners must stay
    // unchanged for later queries.
    btVector3 corners[3] = {met.corners[0], met.corners[1], met.corners[2]};
    callback->processTriangle(corners, met.part, met.index);
}

void MeshShape::setLocalScaling(const btVector3& scaling) {
    // The stored corners have the old scale in them. Nothing builds the cells again, so later
    // queries walk the tree. `bvh_` is not fetched again either, and must not be read while this
    // is false.
    cellsUsable_ = false;
    leaves_.clear();
    slots_.clear();
    triangles_.clear();
    btBvhTriangleMeshShape::setLocalScaling(scaling);
}

void MeshShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                    const btVector3& aabbMax) const {
    std::span<const Leaf> cell;
    unsigned short min[3];
    unsigned short max[3];
    bool inCell = false;
    if (cellsUsable_) {
        // The minimum is rounded down and the maximum up, as in the tree's walk, so rounding never
        // shrinks the box.
        bvh_->quantizeWithClamp(min, aabbMin, 0);
        bvh_->quantizeWithClamp(max, aabbMax, 1);
        inCell = CellHolding(min, max, cell);
    }
    if (!inCell) {
        btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
        return;
    }
    // The cell lists what reaches its own, larger box, so each leaf still has to be tested against
    // the query.
    for (const Leaf& leaf : cell)
        if (testQuantizedAabbAgainstQuantizedAabb(min, max, leaf.min, leaf.max))
            ReportTriangle(callback, leaf.triangle);
}

void MeshShape::RayTriangles(btTriangleCallback* callback, const btVector3& from,
                             const btVector3& to) {
    if (!cellsUsable_) {
        performRaycast(callback, from, to);
        return;
    }
    // The ray walk's own set-up, with no box cast around the ray.
    const btVector3 extent(0, 0, 0);
    btVector3 direction = to - from;
    direction.safeNormalize();
    // Must be taken while `direction` has unit length, when it gives the segment's length; the
    // loop below turns `direction` into its inverse. From (0,0,0) to (0,-2,0) it is 2, and the
    // signs become 0, 1, 0.
    const btScalar lambdaMax = direction.dot(to - from);
    for (int axis = 0; axis < 3; ++axis)
        direction[axis] = direction[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT)
                                                           : btScalar(1.0) / direction[axis];
    const unsigned int sign[3] = {direction[0] < 0.0, direction[1] < 0.0, direction[2] < 0.0};
    btVector3 boxMin = from;
    btVector3 boxMax = from;
    boxMin.setMin(to);
    boxMax.setMax(to);
    boxMin += extent;
    boxMax += extent;
    unsigned short min[3];
    unsigned short max[3];
    bvh_->quantizeWithClamp(min, boxMin, 0);
    bvh_->quantizeWithClamp(max, boxMax, 1);
    std::span<const Leaf> cell;
    if (!CellHolding(min, max, cell)) {
        performRaycast(callback, from, to);
        return;
    }
    for (const Leaf& leaf : cell) {
        // The integer test drops leaves outside the segment's box; the ray test below then drops
        // those that the segment itself misses.
        if (!testQuantizedAabbAgainstQuantizedAabb(min, max, leaf.min, leaf.max)) continue;
        btVector3 bounds[2] = {bvh_->unQuantize(leaf.min), bvh_->unQuantize(leaf.max)};
        bounds[0] -= extent;
        bounds[1] -= extent;
        btScalar param = 1.0;
        if (btRayAabb2(from, direction, sign, bounds, param, 0.0f, lambdaMax))
            ReportTriangle(callback, leaf.triangle);
    }
}

}  // namespace engine
