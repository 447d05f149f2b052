/*
 * Computes the box around a mesh's vertices; it does not follow later changes to positions, so
 * call it again after them.
 */
#include "game/app/shared/mesh_data.h"

void MeshData::RecalculateBounds() {
    if (positions.empty()) {
        bounds = engine::Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    engine::Vector3 min = positions.front();
    engine::Vector3 max = positions.front();
    for (const auto& p : positions) {
        min = engine::Vector3::Min(min, p);
        max = engine::Vector3::Max(max, p);
    }
    bounds.SetMinMax(min, max);
}
