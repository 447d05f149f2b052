#pragma once

#include "platform/math/vector2.h"

namespace engine {

// The size of the drawable area in pixels, set by the front end when the window opens or
// resizes (tests set it directly). Screen coordinates start at the lower left, y up.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size();
    // Sizes below 1 pixel are raised to 1.
    static void SetSize(int width, int height);
};

}  // namespace engine
