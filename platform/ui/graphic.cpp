/*
 * Supplies the defaults a graphic starts from: a mesh of one quad over its rectangle and a hit
 * test against that same rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransformOf(gameObject());
}

Canvas* Graphic::canvas() const {
    return CanvasOf(gameObject());
}

void Graphic::PopulateMesh(VertexHelper& vh) {
    // Clearing first lets OnPopulateMesh overrides simply append, even when the caller reuses the
    // helper.
    vh.Clear();
    OnPopulateMesh(vh);
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    // Corners run from lower left through upper left, with v growing upwards like y. Only color_
    // is written; the tint is not part of the mesh.
    const UIVertex quad[4] = {
        {Vector3(r.xMin(), r.yMin(), 0.0f), color_, Vector2(0.0f, 0.0f)},
        {Vector3(r.xMin(), r.yMax(), 0.0f), color_, Vector2(0.0f, 1.0f)},
        {Vector3(r.xMax(), r.yMax(), 0.0f), color_, Vector2(1.0f, 1.0f)},
        {Vector3(r.xMax(), r.yMin(), 0.0f), color_, Vector2(1.0f, 0.0f)},
    };
    vh.AddUIVertexQuad(quad);
}

}  // namespace engine
