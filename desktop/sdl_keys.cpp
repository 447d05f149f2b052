/*
 * Translates SDL input identifiers into the engine's key, button and axis codes, and raw axis
 * readings into the range the game reads. The three lookups keep no state and answer nullopt for
 * an identifier without a counterpart, so a caller has to test the result before using it. An axis
 * takes two steps: GamepadAxisFromSdl names it, and that name tells GamepadAxisValue whether to
 * flip, cut or pass on the number.
 */
#include "desktop/sdl_keys.h"

#include <algorithm>

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;

// Runs of neighbouring scancodes are mapped by their offset from the first of the run, the rest
// one by one in the switch. The offsets hold only while KeyCode numbers its letters, digits,
// keypad digits and function keys in the same unbroken order as SDL.
std::optional<KeyCode> KeyFromScancode(SDL_Scancode s) {
    // SDL_SCANCODE_D lies 3 after SDL_SCANCODE_A, so it becomes the value 3 after KeyCode::A.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    // SDL lists 1..9 then 0.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    // The keypad digits are ordered the same way, so keypad 0 also needs a case of its own below.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (s - SDL_SCANCODE_KP_1));
    // F13 and above are not part of this run and have no case below, so they end as nullopt.
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0:
            return KeyCode::Keypad0;
        // Kept apart from Return, so an action meant for both Enter keys has to check both codes.
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_COMMA:
            return KeyCode::Comma;
        case SDL_SCANCODE_MINUS:
            return KeyCode::Minus;
        case SDL_SCANCODE_PERIOD:
            return KeyCode::Period;
        case SDL_SCANCODE_SLASH:
            return KeyCode::Slash;
        case SDL_SCANCODE_EQUALS:
            return KeyCode::Equals;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_INSERT:
            return KeyCode::Insert;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

// SDL's letters are those of the Xbox layout, with A at the bottom, B right, X left and Y on top;
// the engine names the same buttons by position.
std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        // SDL's guide button, for one, ends here.
        default:
            return std::nullopt;
    }
}

std::optional<GamepadAxis> GamepadAxisFromSdl(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftStickX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftStickY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightStickX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightStickY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

float GamepadAxisValue(GamepadAxis axis, Sint16 value) {
    // Sint16 reaches one step further down than up: -32768 / 32767 is about -1.00003, which the
    // clamp brings to -1. No dead zone is applied, so the small drift of a resting stick passes
    // through.
    const float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    switch (axis) {
        case GamepadAxis::LeftStickY:
        case GamepadAxis::RightStickY:
            // A stick pushed fully up arrives as -32768, is clamped to -1 and leaves as 1.
            return -v;  // SDL's y grows downwards
        case GamepadAxis::LeftTrigger:
        case GamepadAxis::RightTrigger:
            // A trigger has no negative side, so a reading below zero counts as released.
            return std::max(v, 0.0f);
        default:
            return v;
    }
}
