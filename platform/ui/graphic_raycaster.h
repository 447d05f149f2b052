#pragma once

#include <vector>

#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {

class Canvas;

// Lets the pointer hit the graphics of the canvas on the same object. Canvases without one
// (a display that only shows) are passed through.
class GraphicRaycaster final : public Component {
public:
    // Graphics turned away from the viewer (a card showing its back) are not hit.
    bool ignoreReversedGraphics = true;

    // Appends the hits at `screenPoint`, nearest first: active graphics that are ray-cast
    // targets, inside their rectangle and every clipping mask above, under canvas groups that
    // block ray-casts. World-space canvases are not hit until cameras exist.
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;
};

}  // namespace engine
