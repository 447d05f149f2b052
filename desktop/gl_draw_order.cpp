/*
 * Sorts pointers to mesh draws into drawing order without copying the draws. Both methods fill and
 * return the same order_ vector, so a result holds only until the next call to either, and only
 * while the caller's draws stay in place.
 */
#include "desktop/gl_draw_order.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_renderer.h"

using engine::MeshDraw;

const std::vector<const MeshDraw*>& GlDrawOrder::Opaque(const std::vector<MeshDraw>& draws,
                                                        const engine::Vector3& camera) {
    entries_.clear();
    for (const MeshDraw& draw : draws) {
        const engine::Bounds box = engine::TransformBounds(draw.mesh->bounds(), draw.localToWorld);
        // Tests the footprint on x and z alone; the camera's height plays no part.
        const bool under = std::abs(camera.x - box.center.x) <= box.extents.x &&
                           std::abs(camera.z - box.center.z) <= box.extents.z;
        // Extents are half sizes, so 50 by 4 gives 200, a quarter of the real area, which sorts
        // the same.
        entries_.push_back({under, under ? box.extents.x * box.extents.z : draw.distance, &draw});
    }
    // Stable: draws at one distance (a renderer's materials) keep their order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.under != b.under ? b.under : a.key < b.key;
    });
    order_.clear();
    for (const Entry& entry : entries_) order_.push_back(entry.draw);
    return order_;
}

const std::vector<const MeshDraw*>& GlDrawOrder::Blended(const std::vector<MeshDraw>& draws) {
    order_.clear();
    for (const MeshDraw& draw : draws) order_.push_back(&draw);
    std::stable_sort(order_.begin(), order_.end(), [](const MeshDraw* a, const MeshDraw* b) {
        return a->distance > b->distance;
    });
    return order_;
}
