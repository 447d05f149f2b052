/*
 * Records device calls with the frame they belong to and plays them back on request. The builder
 * methods wrap one InputDevice call in a lambda that copies its arguments, store it through At and
 * return the script for chaining. Steps are kept after playing, and a frame number that Apply is
 * never given is never played.
 */
#include "platform/input/input_script.h"

namespace engine {

InputScript& InputScript::At(int frame, Action action) {
    steps_.push_back({frame, std::move(action)});
    return *this;
}

InputScript& InputScript::Press(int frame, KeyCode key) {
    return At(frame, [key](InputDevice& d) { d.KeyDown(key); });
}

InputScript& InputScript::Release(int frame, KeyCode key) {
    return At(frame, [key](InputDevice& d) { d.KeyUp(key); });
}

// Hold(5, 8, key) reads as held in frames 5, 6 and 7 and goes up in 8. `until` must not be below
// `from`: the release would come first, find nothing held, and leave the key down.
InputScript& InputScript::Hold(int from, int until, KeyCode key) {
    return Press(from, key).Release(until, key);
}

InputScript& InputScript::PressButton(int frame, GamepadButton button) {
    return At(frame, [button](InputDevice& d) { d.GamepadButtonDown(button); });
}

InputScript& InputScript::ReleaseButton(int frame, GamepadButton button) {
    return At(frame, [button](InputDevice& d) { d.GamepadButtonUp(button); });
}

// The value stays on the device until another step changes it.
InputScript& InputScript::SetAxis(int frame, GamepadAxis axis, float value) {
    return At(frame, [axis, value](InputDevice& d) { d.SetGamepadAxis(axis, value); });
}

InputScript& InputScript::TouchDown(int frame, int fingerId, const Vector2& position) {
    return At(frame, [=](InputDevice& d) { d.TouchDown(fingerId, position); });
}

InputScript& InputScript::TouchMove(int frame, int fingerId, const Vector2& position) {
    return At(frame, [=](InputDevice& d) { d.TouchMove(fingerId, position); });
}

InputScript& InputScript::TouchUp(int frame, int fingerId, const Vector2& position) {
    return At(frame, [=](InputDevice& d) { d.TouchUp(fingerId, position); });
}

InputScript& InputScript::Tilt(int frame, const Vector3& acceleration) {
    return At(frame, [acceleration](InputDevice& d) { d.SetAcceleration(acceleration); });
}

void InputScript::Apply(int frame, InputDevice& device) {
    // Scans all steps, which need not be sorted by frame. An action must not add steps to this
    // script, as the vector could reallocate during the loop.
    for (const Step& step : steps_)
        if (step.frame == frame) step.action(device);
}

}  // namespace engine
