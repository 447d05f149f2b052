/*
 * Finds the clip rectangle of an object by walking from it up through its parents and intersecting
 * the enabled masks it meets. Each mask contributes the box around its four world corners, so all
 * are compared in the same space. Meeting no mask gives no value, which differs from an empty
 * overlap.
 */
#include "platform/ui/rect_mask_2d.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

namespace engine {

Rect RectMask2D::canvasRect() const {
    // Inverted infinities let the first corner replace both bounds.
    Vector2 min{Mathf::Infinity, Mathf::Infinity};
    Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : RectTransformOf(gameObject()).GetWorldCorners()) {
        min = Vector2::Min(min, ToVector2(corner));
        max = Vector2::Max(max, ToVector2(corner));
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

std::optional<Rect> ClipRectOf(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* go = &object; go;) {
        for (const RectMask2D* mask : go->GetComponents<RectMask2D>()) {
            if (!mask->enabled()) continue;
            const Rect r = mask->canvasRect();
            if (!clip) {
                clip = r;
            } else {
                const float xMin = Mathf::Max(clip->xMin(), r.xMin());
                const float yMin = Mathf::Max(clip->yMin(), r.yMin());
                // Clamped to xMin so that disjoint masks give zero width, not a negative one:
                // 0..10 with 20..30 becomes 20..20.
                const float xMax = Mathf::Max(xMin, Mathf::Min(clip->xMax(), r.xMax()));
                const float yMax = Mathf::Max(yMin, Mathf::Min(clip->yMax(), r.yMax()));
                clip = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
            }
        }
        const Transform* parent = go->transform().parent();
        go = parent ? &parent->gameObject() : nullptr;
    }
    return clip;
}

}  // namespace engine
