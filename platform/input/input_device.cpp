/*
 * Gathers input events between frames and turns them into one InputFrame when Sample is called.
 * Events set the held state plus pressed and released marks that last until a sample takes them,
 * so a short press between two samples is not lost. Fingers are kept in a list until their end or
 * cancellation has been sampled. The left mouse button also acts as finger 0.
 */
#include "platform/input/input_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// -1 marks a code without a slot in keys_; zero counts as such, unlike in Index below.
int KeyIndex(KeyCode key) {
    const int index = static_cast<int>(key);
    return index > 0 && index < kKeyCodeCount ? index : -1;
}

template <class Enum>
int Index(Enum value, int count) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < count ? index : -1;
}

KeyCode MouseKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        case 2:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

}  // namespace

// Sets a mark that stays until SampleControl clears it, and flags controlsMoved_ so that the next
// Sample rewrites the controls.
void InputDevice::Press(Control& control) {
    if (control.held) return;  // key repeat
    control.held = true;
    control.pressed = true;
    controlsMoved_ = true;
}

void InputDevice::Release(Control& control) {
    // A release without a press is ignored, so it yields no stray `up`.
    if (!control.held) return;
    control.held = false;
    control.released = true;
    controlsMoved_ = true;
}

void InputDevice::KeyDown(KeyCode key) {
    if (const int i = KeyIndex(key); i >= 0) Press(keys_[i]);
}

void InputDevice::KeyUp(KeyCode key) {
    if (const int i = KeyIndex(key); i >= 0) Release(keys_[i]);
}

void InputDevice::GamepadButtonDown(GamepadButton button) {
    if (const int i = Index(button, kGamepadButtonCount); i >= 0) Press(gamepadButtons_[i]);
}

void InputDevice::GamepadButtonUp(GamepadButton button) {
    if (const int i = Index(button, kGamepadButtonCount); i >= 0) Release(gamepadButtons_[i]);
}

void InputDevice::SetGamepadAxis(GamepadAxis axis, float value) {
    const int i = Index(axis, kGamepadAxisCount);
    if (i < 0) return;
    // The finite test is needed because std::clamp would let NaN through.
    gamepadAxes_[i] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

void InputDevice::MouseScroll(const Vector2& notches) {
    // Adds up until the next sample: two events of one notch read as 2.
    scroll_ += notches;
}

void InputDevice::MouseMove(const Vector2& position) {
    mousePosition_ = position;
    if (keys_[static_cast<int>(KeyCode::Mouse0)].held) TouchMove(0, position);
}

void InputDevice::MouseButtonDown(int button) {
    const KeyCode key = MouseKey(button);
    if (key == KeyCode::None) return;
    // Taken before KeyDown changes it, so that a repeated press starts no second touch.
    const bool wasHeld = keys_[static_cast<int>(key)].held;
    KeyDown(key);
    if (button == 0 && !wasHeld) TouchDown(0, mousePosition_);
}

void InputDevice::MouseButtonUp(int button) {
    const KeyCode key = MouseKey(button);
    if (key == KeyCode::None) return;
    KeyUp(key);
    if (button == 0) TouchUp(0, mousePosition_);
}

// Skips fingers that have ended or been cancelled but await sampling, so their id can be used by a
// new touch and late moves don't alter them.
InputDevice::Finger* InputDevice::FindFinger(int fingerId) {
    for (Finger& finger : fingers_)
        if (finger.fingerId == fingerId && !finger.ended && !finger.canceled) return &finger;
    return nullptr;
}

void InputDevice::TouchDown(int fingerId, const Vector2& position) {
    if (FindFinger(fingerId)) return;
    Finger finger;
    finger.fingerId = fingerId;
    finger.position = position;
    finger.sampledPosition = position;
    // Time counts from the previous sample: with samples at 2.0 and 2.5 and a touch between them,
    // its first deltaTime is 0.5.
    finger.changedAt = lastSample_;
    fingers_.push_back(finger);
}

void InputDevice::TouchMove(int fingerId, const Vector2& position) {
    if (Finger* finger = FindFinger(fingerId)) finger->position = position;
}

void InputDevice::TouchUp(int fingerId, const Vector2& position) {
    if (Finger* finger = FindFinger(fingerId)) {
        finger->position = position;
        finger->ended = true;
    }
}

void InputDevice::TouchCancel(int fingerId) {
    if (Finger* finger = FindFinger(fingerId)) finger->canceled = true;
}

void InputDevice::SetAcceleration(const Vector3& acceleration) {
    acceleration_ = acceleration;
}

// Goes through Release, so held controls report `up` in a later sample. Fingers still down are
// cancelled rather than ended; those already ended keep that phase.
void InputDevice::ReleaseAll() {
    for (Control& key : keys_) Release(key);
    for (Control& button : gamepadButtons_) Release(button);
    gamepadAxes_.fill(0.0f);
    for (Finger& finger : fingers_)
        if (!finger.ended) finger.canceled = true;
}

ControlFrame InputDevice::SampleControl(Control& control) {
    ControlFrame frame;
    // `released` is left set on purpose: the next sample then finds it alone and reports `up`. A
    // control let go and pressed again between samples is still held, so it skips this branch and
    // reports `down` and `up` together.
    if (control.pressed && control.released && !control.held) {
        // A tap within one frame: down now, up in the next sample.
        frame.held = true;
        frame.down = true;
        control.pressed = false;
        return frame;
    }
    frame.held = control.held;
    frame.down = control.pressed;
    frame.up = control.released;
    control.pressed = false;
    control.released = false;
    return frame;
}

void InputDevice::SampleTouches(float now, std::vector<Touch>& touches) {
    touches.clear();
    for (Finger& finger : fingers_) {
        Touch touch;
        touch.fingerId = finger.fingerId;
        touch.position = finger.position;
        // Several moves between samples merge into one: from x 10 to 12 and then 15 gives a delta
        // of 5.
        touch.deltaPosition = finger.position - finger.sampledPosition;
        const bool moved = touch.deltaPosition.sqrMagnitude() > 0.0f;
        // Began goes first so that a touch that is already over is still seen starting. Movement
        // before this first sample shows in the position but not in the delta.
        if (finger.began) {
            touch.phase = TouchPhase::Began;
            touch.deltaPosition = Vector2::zero();
        } else if (finger.canceled) {
            touch.phase = TouchPhase::Canceled;
        } else if (finger.ended) {
            touch.phase = TouchPhase::Ended;
        } else {
            touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // Read before changedAt is updated, so a resting finger's deltaTime grows until it moves.
        touch.deltaTime = now - finger.changedAt;
        if (finger.began || moved) finger.changedAt = now;
        finger.began = false;
        finger.sampledPosition = finger.position;
        touches.push_back(touch);
    }
    // A finger lifted in the frame it touched down ends in the next one.
    std::erase_if(fingers_, [&](const Finger& finger) {
        if (!finger.ended && !finger.canceled) return false;
        for (const Touch& touch : touches)
            if (touch.fingerId == finger.fingerId && touch.phase == TouchPhase::Began) return false;
        return true;
    });
}

bool InputDevice::Sample(float now, InputFrame& frame) {
    // Controls are rewritten when one changed, when the last sample had edges that must now be
    // cleared (or a tap whose `up` is due), or when the caller passes another frame object, which
    // lacks the current state. Otherwise the frame must still hold what the last call wrote.
    const bool rewrite = controlsMoved_ || lastSampleHadEdges_ || &frame != lastFrame_;
    if (rewrite) {
        bool edges = false;
        for (int i = 0; i < kKeyCodeCount; ++i) {
            frame.keys[i] = SampleControl(keys_[i]);
            edges |= frame.keys[i].down | frame.keys[i].up;
        }
        for (int i = 0; i < kGamepadButtonCount; ++i) {
            frame.gamepadButtons[i] = SampleControl(gamepadButtons_[i]);
            edges |= frame.gamepadButtons[i].down | frame.gamepadButtons[i].up;
        }
        controlsMoved_ = false;
        lastSampleHadEdges_ = edges;
        lastFrame_ = &frame;
    }
    // From here on the values are written on each call, even when the controls were skipped, so a
    // false result says nothing about axes, touches or the mouse.
    frame.gamepadAxes = gamepadAxes_;
    SampleTouches(now, frame.touches);
    frame.acceleration = acceleration_;
    frame.mousePosition = mousePosition_;
    frame.mouseScrollDelta = scroll_;
    scroll_ = Vector2::zero();
    lastSample_ = now;
    return rewrite;
}

}  // namespace engine
