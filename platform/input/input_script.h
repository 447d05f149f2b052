#pragma once

#include <functional>
#include <vector>

#include "platform/input/input_device.h"

namespace engine {

// A scripted device for headless runs: actions due at a frame number (Time::frameCount,
// 1 for the first frame) are played into the device just before that frame's sample, in
// the order they were added. Hand it to InputSystem::SetScript.
class InputScript {
public:
    using Action = std::function<void(InputDevice&)>;

    InputScript& At(int frame, Action action);

    InputScript& Press(int frame, KeyCode key);
    InputScript& Release(int frame, KeyCode key);
    // Held from `from` up to (not including) `until`.
    InputScript& Hold(int from, int until, KeyCode key);
    InputScript& PressButton(int frame, GamepadButton button);
    InputScript& ReleaseButton(int frame, GamepadButton button);
    InputScript& SetAxis(int frame, GamepadAxis axis, float value);
    InputScript& TouchDown(int frame, int fingerId, const Vector2& position);
    InputScript& TouchMove(int frame, int fingerId, const Vector2& position);
    InputScript& TouchUp(int frame, int fingerId, const Vector2& position);
    InputScript& Tilt(int frame, const Vector3& acceleration);

    void Apply(int frame, InputDevice& device);

private:
    struct Step {
        int frame;
        Action action;
    };
    std::vector<Step> steps_;
};

}  // namespace engine
