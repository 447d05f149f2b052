/*
 * Translates between control names, as the bindings file spells them, and the enum values behind
 * them. Key names sit in one array indexed by key code, built on first use from a table of named
 * keys plus loops for letters, digits, keypad digits and function keys; both key lookups read that
 * array. Gamepad axes and buttons have a table each, scanned from name to value only. Matching is
 * exact, case and spaces included, and an unknown name gives nullopt for the caller to report.
 */
#include <array>
#include <string>
#include <utility>

#include "platform/input/gamepad.h"
#include "platform/input/key_code.h"

namespace engine {

namespace {

struct KeyName {
    KeyCode key;
    std::string_view name;
};

constexpr KeyName kNamedKeys[] = {
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Return, "return"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Space, "space"},
    {KeyCode::Comma, ","},
    {KeyCode::Minus, "-"},
    {KeyCode::Period, "."},
    {KeyCode::Slash, "/"},
    {KeyCode::Equals, "="},
    {KeyCode::KeypadEnter, "[enter]"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::Insert, "insert"},
    {KeyCode::Delete, "delete"},
    {KeyCode::Home, "home"},
    {KeyCode::End, "end"},
    {KeyCode::PageUp, "page up"},
    {KeyCode::PageDown, "page down"},
    {KeyCode::LeftShift, "left shift"},
    {KeyCode::RightShift, "right shift"},
    {KeyCode::LeftControl, "left ctrl"},
    {KeyCode::RightControl, "right ctrl"},
    {KeyCode::LeftAlt, "left alt"},
    {KeyCode::RightAlt, "right alt"},
    {KeyCode::Mouse0, "mouse 0"},
    {KeyCode::Mouse1, "mouse 1"},
    {KeyCode::Mouse2, "mouse 2"},
};

// Letters, digits, keypad digits and function keys, by their runs in the enum.
const std::array<std::string, kKeyCodeCount>& AllKeyNames() {
    // Built once, on the first call, which C++ makes thread-safe. The strings have to stay alive
    // here because KeyCodeName hands out views into them.
    static const std::array<std::string, kKeyCodeCount> names = [] {
        std::array<std::string, kKeyCodeCount> all;
        for (const KeyName& named : kNamedKeys) all[static_cast<int>(named.key)] = named.name;
        // Needs the letters to be consecutive in the enum: i = 2 writes "c" two slots after A.
        for (int i = 0; i < 26; ++i)
            all[static_cast<int>(KeyCode::A) + i] = std::string(1, static_cast<char>('a' + i));
        for (int i = 0; i < 10; ++i) {
            all[static_cast<int>(KeyCode::Alpha0) + i] = std::string(1, static_cast<char>('0' + i));
            // The brackets keep the keypad apart from the digit row: "5" finds Alpha0 + 5, "[5]"
            // finds Keypad0 + 5.
            all[static_cast<int>(KeyCode::Keypad0) + i] =
                "[" + std::string(1, static_cast<char>('0' + i)) + "]";
        }
        // Names count from 1 while the offset counts from 0, so i = 11 gives "f12".
        for (int i = 0; i < 12; ++i)
            all[static_cast<int>(KeyCode::F1) + i] = "f" + std::to_string(i + 1);
        return all;
    }();
    return names;
}

constexpr std::pair<GamepadAxis, std::string_view> kAxisNames[] = {
    {GamepadAxis::LeftStickX, "left stick x"},   {GamepadAxis::LeftStickY, "left stick y"},
    {GamepadAxis::RightStickX, "right stick x"}, {GamepadAxis::RightStickY, "right stick y"},
    {GamepadAxis::LeftTrigger, "left trigger"},  {GamepadAxis::RightTrigger, "right trigger"},
};

// Kept apart from the axis table: "left stick" is found here, while an axis needs "left stick x"
// or "left stick y".
constexpr std::pair<GamepadButton, std::string_view> kButtonNames[] = {
    {GamepadButton::South, "south"},
    {GamepadButton::East, "east"},
    {GamepadButton::West, "west"},
    {GamepadButton::North, "north"},
    {GamepadButton::LeftShoulder, "left shoulder"},
    {GamepadButton::RightShoulder, "right shoulder"},
    {GamepadButton::Back, "back"},
    {GamepadButton::Start, "start"},
    {GamepadButton::LeftStick, "left stick"},
    {GamepadButton::RightStick, "right stick"},
    {GamepadButton::DPadUp, "dpad up"},
    {GamepadButton::DPadDown, "dpad down"},
    {GamepadButton::DPadLeft, "dpad left"},
    {GamepadButton::DPadRight, "dpad right"},
};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    const auto& names = AllKeyNames();
    // Slot 0 is skipped, as it stands for no key. The "none" that KeyCodeName returns therefore
    // does not convert back.
    for (int i = 1; i < kKeyCodeCount; ++i)
        if (names[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    const int index = static_cast<int>(key);
    // Also guards the array access below against codes cast from arbitrary integers.
    if (index <= 0 || index >= kKeyCodeCount) return "none";
    return AllKeyNames()[index];
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
    for (const auto& [axis, axisName] : kAxisNames)
        if (axisName == name) return axis;
    return std::nullopt;
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    for (const auto& [button, buttonName] : kButtonNames)
        if (buttonName == name) return button;
    return std::nullopt;
}

}  // namespace engine
