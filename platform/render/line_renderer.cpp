/*
 * Lists the line for drawing while it is enabled and guards indexed access to its points.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/log.h"
#include "platform/render/render_registry.h"

namespace engine {

LineRenderer::~LineRenderer() {
    RenderRegistry::Remove(RenderRegistry::Get().lineRenderers, this);
}

void LineRenderer::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Get().lineRenderers, this);
}

void LineRenderer::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Get().lineRenderers, this);
}

void LineRenderer::SetPositionCount(int count) {
    // A zero or negative count empties the line; growing from 2 to 4 keeps both points and appends
    // two zeros.
    positions_.resize(count > 0 ? static_cast<size_t>(count) : 0u, Vector3::zero());
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    // Checked while still signed, because -1 cast to size_t would be a huge index.
    if (index < 0 || index >= positionCount()) {
        Log::Error("[LineRenderer] SetPosition index out of range");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<size_t>(index)];
}

}  // namespace engine
