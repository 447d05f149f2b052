/*
 * Flattens the UI under each root canvas into meshes ready to draw. GraphicsInDrawOrder gathers
 * the graphics belonging to a root; BuildCanvasDrawList then culls them, moves their vertices to
 * world space, multiplies in tint and group alpha, and attaches a clip rectangle. The cheap tests
 * on state and alpha run before a mesh is made, the ones that need vertices after it.
 */
#include "platform/ui/canvas_draw_list.h"

#include <optional>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"

namespace engine {

std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    if (!canvas.gameObject().activeInHierarchy()) return graphics;
    // Graphics under nested canvases are included, since their root is this canvas. Passing a
    // nested canvas yields nothing, because its graphics resolve to the outer root.
    for (Graphic* graphic : canvas.GetComponentsInChildren<Graphic>())
        if (CanvasOf(graphic->gameObject()) &&
            &CanvasOf(graphic->gameObject())->rootCanvas() == &canvas)
            graphics.push_back(graphic);
    return graphics;
}

CanvasDrawList BuildCanvasDrawList(const Canvas& canvas) {
    CanvasDrawList list;
    list.canvas = &canvas;
    list.renderMode = canvas.renderMode;
    list.sortingOrder = canvas.sortingOrder;
    // The list still carries the canvas, mode and sorting order, just no items.
    if (!canvas.isActiveAndEnabled()) return list;
    // One helper serves all the graphics, so each item takes its own copy of the indices and
    // transformed vertices.
    VertexHelper vh;
    for (Graphic* graphic : GraphicsInDrawOrder(canvas)) {
        if (!graphic->isActiveAndEnabled()) continue;
        const CanvasGroupState group = EffectiveCanvasGroupState(graphic->gameObject());
        Color multiplier = graphic->tintColor();
        // Alphas multiply: tint 1, group 0.5 and a vertex alpha of 0.4 end at 0.2.
        multiplier.a *= group.alpha;
        if (multiplier.a <= 0.0f) continue;
        graphic->PopulateMesh(vh);
        if (vh.vertices().empty() || vh.indices().empty()) continue;

        CanvasDrawItem item;
        item.graphic = graphic;
        item.texture = graphic->textureKey();
        const Matrix4x4& toWorld = graphic->transform().localToWorldMatrix();
        bool anyVisible = false;
        // Starting from reversed infinities lets the first vertex set both corners.
        Vector2 min{Mathf::Infinity, Mathf::Infinity};
        Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
        item.vertices.reserve(vh.vertices().size());
        for (const UIVertex& v : vh.vertices()) {
            UIVertex out{toWorld.MultiplyPoint3x4(v.position), v.color * multiplier, v.uv};
            anyVisible = anyVisible || out.color.a > 0.0f;
            min = Vector2::Min(min, ToVector2(out.position));
            max = Vector2::Max(max, ToVector2(out.position));
            item.vertices.push_back(out);
        }
        if (!anyVisible) continue;
        // Bounds and clip are compared in world space. A graphic partly inside keeps its whole
        // mesh and carries the rectangle for clipping when drawn.
        if (const std::optional<Rect> clip = ClipRectOf(graphic->gameObject())) {
            const Rect bounds = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
            if (!clip->Overlaps(bounds)) continue;
            item.clipped = true;
            item.clipRect = *clip;
        }
        item.indices = vh.indices();
        list.items.push_back(std::move(item));
    }
    return list;
}

std::vector<CanvasDrawList> BuildCanvasDrawLists() {
    std::vector<CanvasDrawList> lists;
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        lists.push_back(BuildCanvasDrawList(*canvas));
    return lists;
}

}  // namespace engine
