#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys and mouse buttons, as the device reports them.
enum class KeyCode : int {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Comma,
    Minus,
    Period,
    Slash,
    Equals,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadEnter,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Mouse0,  // left button
    Mouse1,  // right button
    Mouse2,  // middle button
    Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// Names as the bindings file writes them: "a", "0", "[0]" (keypad), "up", "space",
// "left shift", "page up", "f1", "mouse 0".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
