#pragma once

#include <string_view>

#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

// What the game reads of input in this frame, from the current InputSystem. Without one
// every query reads rest: 0, false, no touches.
class Input {
public:
    // A named axis, smoothed as its binding says, -1..1.
    static float GetAxis(std::string_view name);
    // A named axis without smoothing: -1, 0 or 1 for keys.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // Wheel notches turned this frame, y away from the user.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // Touch `index` of this frame (0 .. touchCount - 1); a default touch out of range.
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The accelerometer, in g.
    static Vector3 acceleration();
};

}  // namespace engine
