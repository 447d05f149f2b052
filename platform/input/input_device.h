#pragma once

#include <array>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

// Held state of one key or button in one frame.
struct ControlFrame {
    bool held = false;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
};

// What the game sees of the devices during one frame.
struct InputFrame {
    std::array<ControlFrame, kKeyCodeCount> keys{};
    std::array<ControlFrame, kGamepadButtonCount> gamepadButtons{};
    std::array<float, kGamepadAxisCount> gamepadAxes{};
    std::vector<Touch> touches;  // in the order the fingers went down
    Vector3 acceleration;
    Vector2 mousePosition;
    Vector2 mouseScrollDelta;  // wheel notches since the last frame, y up
};

// The device side of input: a front end (or a test) reports what the keyboard, mouse,
// gamepad, touch screen and accelerometer do, at any time between frames; the input system
// takes one sample per frame. A press and release within one frame still shows as a press
// in that frame and a release in the next.
class InputDevice {
public:
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    void GamepadButtonDown(GamepadButton button);
    void GamepadButtonUp(GamepadButton button);
    void SetGamepadAxis(GamepadAxis axis, float value);

    // Screen pixels. The left button (0) is also finger 0 of the touch screen.
    void MouseMove(const Vector2& position);
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    // Wheel notches, y away from the user.
    void MouseScroll(const Vector2& notches);

    void TouchDown(int fingerId, const Vector2& position);
    void TouchMove(int fingerId, const Vector2& position);
    void TouchUp(int fingerId, const Vector2& position);
    void TouchCancel(int fingerId);

    // The device's acceleration in g, x to the right of the screen held in landscape.
    void SetAcceleration(const Vector3& acceleration);

    // Lets go of every key, button and finger, and centres the gamepad (lost focus).
    void ReleaseAll();

    // The frame's sample; `now` is the real time in seconds. Whether the keys and buttons were
    // written again (they are left as they were when none moved and none had an edge).
    bool Sample(float now, InputFrame& frame);

private:
    struct Control {
        bool held = false;
        bool pressed = false;   // since the last sample
        bool released = false;  // since the last sample
    };
    struct Finger {
        int fingerId = 0;
        Vector2 position;
        Vector2 sampledPosition;
        float changedAt = 0.0f;
        bool began = true;
        bool ended = false;
        bool canceled = false;
        bool moved = false;
    };

    void Press(Control& control);
    void Release(Control& control);
    static ControlFrame SampleControl(Control& control);
    Finger* FindFinger(int fingerId);
    void SampleTouches(float now, std::vector<Touch>& touches);

    std::array<Control, kKeyCodeCount> keys_{};
    std::array<Control, kGamepadButtonCount> gamepadButtons_{};
    std::array<float, kGamepadAxisCount> gamepadAxes_{};
    std::vector<Finger> fingers_;
    Vector3 acceleration_;
    Vector2 mousePosition_;
    Vector2 scroll_;  // since the last sample
    float lastSample_ = 0.0f;
    // A sample rewrites every key only when a key moved since the last one or that one showed
    // a key going down or up: otherwise the frame it wrote already holds the answer.
    bool controlsMoved_ = true;
    bool lastSampleHadEdges_ = false;
    const InputFrame* lastFrame_ = nullptr;
};

}  // namespace engine
