#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/rect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/vertex_helper.h"

namespace engine {

class Graphic;

// One graphic's mesh ready to draw: vertices in the canvas's world space (screen pixels for
// screen-space canvases) with the final colour (graphic colour, tint and canvas-group alpha),
// triangles by index, the texture to sample and the clip rectangle of masks above it.
struct CanvasDrawItem {
    const Graphic* graphic = nullptr;
    std::string texture;  // sprite texture path, font atlas key, or empty for plain colour
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    bool clipped = false;
    Rect clipRect;
};

struct CanvasDrawList {
    const Canvas* canvas = nullptr;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::vector<CanvasDrawItem> items;  // back to front
};

// The items of a root canvas in draw order (depth first through the hierarchy, parents before
// children). Inactive, disabled, fully transparent, empty and fully clipped graphics are left
// out.
CanvasDrawList BuildCanvasDrawList(const Canvas& canvas);
// Every active root canvas, in draw order.
std::vector<CanvasDrawList> BuildCanvasDrawLists();

// The graphics of a root canvas in draw order, before culling (what ray-casts walk).
std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas);

}  // namespace engine
