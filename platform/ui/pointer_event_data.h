#pragma once

#include <vector>

#include "platform/math/vector2.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class Graphic;
class Canvas;

// One hit of a pointer ray-cast: the graphic's object, the canvas it draws on and its place in
// the draw order (higher is nearer the viewer). The pointers are valid while the event that
// carries the hit is being handled.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // draw index inside its canvas
    Vector2 screenPosition;

    bool isValid() const { return gameObject != nullptr; }
};

// The state of one pointer (the mouse is pointer 0) as handlers see it. Objects are held
// weakly: a handler may destroy what it was handed.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the current press began
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // Whether a drag waits for the pointer to travel the event system's threshold.
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    WeakRef<GameObject> pointerEnter;          // hovered object (the hit itself)
    WeakRef<GameObject> pointerPress;          // object handling the press (down or click handler)
    WeakRef<GameObject> rawPointerPress;       // object hit by the press
    WeakRef<GameObject> pointerDrag;           // object handling the drag
    std::vector<WeakRef<GameObject>> hovered;  // pointerEnter and its parents that got enter

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
