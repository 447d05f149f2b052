#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Sticks read -1..1 with x to the right and y up; triggers read 0..1.
enum class GamepadAxis : int {
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
    Count
};

// Face buttons by position, so every pad maps alike.
enum class GamepadButton : int {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// "left stick x", "right trigger"...
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);
// "south", "left shoulder", "dpad up"...
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

}  // namespace engine
