#pragma once

#include "platform/ui/rect_math.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

// A scrolled list of cells in a row or a column, the cells placed by a layout group and the
// content sized to them; hidden cells close up.
struct GarageListView {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* contentRect = nullptr;
    engine::Transform* content = nullptr;

    static GarageListView Make(engine::Transform& parent, const engine::RectLayout& layout,
                               bool vertical, float spacing);
};
