/*
 * Collects the graphics of one root screen-space canvas that a screen point hits, topmost first.
 * Each graphic passes through the filters in turn, and the survivors are appended to the caller's
 * list.
 */
#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_draw_list.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"

namespace engine {

void GraphicRaycaster::Raycast(const Vector2& screenPoint,
                               std::vector<RaycastResult>& results) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas() ||
        !canvas->isScreenSpace())
        return;
    // Gathered apart from `results` so that the sort leaves hits from other canvases in place.
    std::vector<RaycastResult> hits;
    const std::vector<Graphic*> graphics = GraphicsInDrawOrder(*canvas);
    for (size_t depth = 0; depth < graphics.size(); ++depth) {
        Graphic* graphic = graphics[depth];
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
        // Compares the graphic's forward axis with the world's: turned 60 degrees about y gives
        // 0.5 and stays, turned 180 gives -1 and is skipped.
        if (ignoreReversedGraphics &&
            Vector3::Dot(Vector3::forward(),
                         graphic->transform().rotation() * Vector3::forward()) <= 0.0f)
            continue;
        if (!graphic->Raycast(screenPoint)) continue;
        // A graphic cut off by a mask must not be hit where it is not visible; no clip rectangle
        // means no limit.
        const std::optional<Rect> clip = ClipRectOf(graphic->gameObject());
        if (clip && !clip->Contains(screenPoint)) continue;
        if (!EffectiveCanvasGroupState(graphic->gameObject()).blocksRaycasts) continue;
        hits.push_back(RaycastResult{&graphic->gameObject(), graphic, canvas, canvas->sortingOrder,
                                     static_cast<int>(depth), screenPoint});
    }
    // Later graphics draw on top, so depths 0, 3, 5 become 5, 3, 0. Depths are unique indices, so
    // ties cannot occur.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
