#pragma once

#include "platform/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame; the mouse's left button is finger 0.
struct Touch {
    int fingerId = 0;
    Vector2 position;        // screen pixels
    Vector2 deltaPosition;   // since the last frame
    float deltaTime = 0.0f;  // seconds since the last change
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
