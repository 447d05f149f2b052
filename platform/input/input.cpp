/*
 * Answers input queries by fetching InputSystem::Current() on each call, so nothing is cached here
 * between calls. Named axes and buttons are passed on to the system, while keys, mouse, touches
 * and acceleration are read straight from its current frame. Mouse buttons are turned into key
 * codes first and then share the key path.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"

namespace engine {

namespace {

// Null when there is no system or the code is outside 1..kKeyCodeCount - 1, which the callers read
// as false. The pointer leads into the system's frame, so use it at once and don't store it.
const ControlFrame* Key(KeyCode key) {
    const InputSystem* system = InputSystem::Current();
    const int index = static_cast<int>(key);
    if (!system || index <= 0 || index >= kKeyCodeCount) return nullptr;
    return &system->frame().keys[index];
}

// Adding the button number needs Mouse0, Mouse1 and Mouse2 to stay consecutive in KeyCode: button
// 2 gives Mouse0 + 2.
KeyCode MouseKey(int button) {
    if (button < 0 || button > 2) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

float Input::GetAxis(std::string_view name) {
    InputSystem* system = InputSystem::Current();
    return system ? system->GetAxis(name) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    InputSystem* system = InputSystem::Current();
    return system ? system->GetAxisRaw(name) : 0.0f;
}

bool Input::GetButton(std::string_view name) {
    InputSystem* system = InputSystem::Current();
    return system && system->GetButton(name);
}

bool Input::GetButtonDown(std::string_view name) {
    InputSystem* system = InputSystem::Current();
    return system && system->GetButtonDown(name);
}

bool Input::GetButtonUp(std::string_view name) {
    InputSystem* system = InputSystem::Current();
    return system && system->GetButtonUp(name);
}

bool Input::GetKey(KeyCode key) {
    const ControlFrame* frame = Key(key);
    return frame && frame->held;
}

bool Input::GetKeyDown(KeyCode key) {
    const ControlFrame* frame = Key(key);
    return frame && frame->down;
}

bool Input::GetKeyUp(KeyCode key) {
    const ControlFrame* frame = Key(key);
    return frame && frame->up;
}

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

Vector2 Input::mouseScrollDelta() {
    const InputSystem* system = InputSystem::Current();
    return system ? system->frame().mouseScrollDelta : Vector2::zero();
}

Vector2 Input::mousePosition() {
    const InputSystem* system = InputSystem::Current();
    return system ? system->frame().mousePosition : Vector2::zero();
}

int Input::touchCount() {
    const InputSystem* system = InputSystem::Current();
    if (!system) return 0;
    const int count = static_cast<int>(system->frame().touches.size());
    // The frame keeps its full touch list; the limit is applied on reading. With three touches and
    // multi-touch off this gives 1, and GetTouch(1) then returns a default touch.
    return system->multiTouchEnabled ? count : (count > 0 ? 1 : 0);
}

Touch Input::GetTouch(int index) {
    const InputSystem* system = InputSystem::Current();
    if (!system || index < 0 || index >= touchCount()) return Touch{};
    return system->frame().touches[index];
}

bool Input::multiTouchEnabled() {
    const InputSystem* system = InputSystem::Current();
    // Reads true without a system, unlike the other flags here.
    return !system || system->multiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Without a system the setting is dropped, not remembered for a later one.
    if (InputSystem* system = InputSystem::Current()) system->multiTouchEnabled = enabled;
}

Vector3 Input::acceleration() {
    const InputSystem* system = InputSystem::Current();
    return system ? system->frame().acceleration : Vector3::zero();
}

}  // namespace engine
