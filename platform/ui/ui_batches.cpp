#include "platform/ui/ui_batches.h"

#include <cmath>

#include "platform/ui/font_library.h"

namespace engine {

namespace {

bool SameClip(const UIBatch& batch, const CanvasDrawItem& item) {
    if (batch.clipped != item.clipped) return false;
    return !item.clipped || batch.clipRect == item.clipRect;
}

UIBatchVertex ToBatchVertex(const UIVertex& v) {
    return {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a};
}

// Moves each quad of four vertices by the same amount, so its first corner sits on a whole
// pixel and its shape is kept. floor(x + 0.5) rather than half-to-even: a glyph must move with
// its neighbours the same way at every halfway position.
void SnapQuadsToPixels(UIBatchVertex* vertices, size_t count) {
    for (size_t q = 0; q + 4 <= count; q += 4) {
        const float dx = std::floor(vertices[q].x + 0.5f) - vertices[q].x;
        const float dy = std::floor(vertices[q].y + 0.5f) - vertices[q].y;
        for (size_t i = q; i < q + 4; ++i) {
            vertices[i].x += dx;
            vertices[i].y += dy;
        }
    }
}

}  // namespace

void AppendCanvasDrawList(const CanvasDrawList& list, UIBatches& out) {
    if (list.renderMode == RenderMode::WorldSpace) return;
    for (const CanvasDrawItem& item : list.items) {
        if (item.vertices.empty() || item.indices.empty()) continue;
        const auto base = static_cast<uint32_t>(out.vertices.size());
        for (const UIVertex& v : item.vertices) out.vertices.push_back(ToBatchVertex(v));
        if (IsFontTextureKey(item.texture) && item.vertices.size() % 4 == 0)
            SnapQuadsToPixels(out.vertices.data() + base, item.vertices.size());

        const auto firstIndex = static_cast<uint32_t>(out.indices.size());
        bool valid = true;
        for (uint32_t index : item.indices) valid = valid && index < item.vertices.size();
        if (!valid) {
            // A mesh indexing past its vertices would read another graphic's; drop it.
            out.vertices.resize(base);
            continue;
        }
        for (uint32_t index : item.indices) out.indices.push_back(base + index);
        const auto count = static_cast<uint32_t>(item.indices.size());

        if (!out.batches.empty() && out.batches.back().texture == item.texture &&
            SameClip(out.batches.back(), item)) {
            out.batches.back().indexCount += count;
            continue;
        }
        UIBatch batch;
        batch.texture = item.texture;
        batch.clipped = item.clipped;
        batch.clipRect = item.clipRect;
        batch.firstIndex = firstIndex;
        batch.indexCount = count;
        out.batches.push_back(std::move(batch));
    }
}

UIBatches BatchCanvasDrawLists(const std::vector<CanvasDrawList>& lists) {
    UIBatches batches;
    for (const CanvasDrawList& list : lists) AppendCanvasDrawList(list, batches);
    return batches;
}

}  // namespace engine
