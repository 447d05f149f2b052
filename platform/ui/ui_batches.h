#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/rect.h"
#include "platform/ui/canvas_draw_list.h"

namespace engine {

// One vertex as the UI pass uploads it: screen pixels (lower left origin), texture
// coordinates and straight-alpha colour.
struct UIBatchVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// A run of triangles drawn with one texture and one scissor rectangle.
struct UIBatch {
    std::string texture;  // as in CanvasDrawItem: sprite path, font atlas key or empty
    bool clipped = false;
    Rect clipRect;  // screen pixels, when clipped
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct UIBatches {
    std::vector<UIBatchVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UIBatch> batches;  // in draw order
};

// The screen-space canvases' items as few draws as the order allows: neighbouring items that
// share a texture and clip rectangle join one batch (items are never reordered, so overlaps
// stay right). Glyph quads are moved to whole pixels so text is drawn texel for pixel.
// World-space canvases are left out: they draw with the 3D camera.
UIBatches BatchCanvasDrawLists(const std::vector<CanvasDrawList>& lists);
void AppendCanvasDrawList(const CanvasDrawList& list, UIBatches& batches);

}  // namespace engine
