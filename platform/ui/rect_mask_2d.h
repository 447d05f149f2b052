#pragma once

#include <optional>

#include "platform/math/rect.h"
#include "platform/scene/component.h"

namespace engine {

// Clips everything drawn below it to its rectangle and stops pointer hits outside it.
class RectMask2D final : public Component {
public:
    // The rectangle on the canvas (axis-aligned bounds of its world corners).
    Rect canvasRect() const;
};

// The clip rectangle of an object: the overlap of every enabled RectMask2D on it and above it;
// nullopt when nothing clips it.
std::optional<Rect> ClipRectOf(const GameObject& object);

}  // namespace engine
