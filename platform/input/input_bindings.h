#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/gamepad.h"
#include "platform/input/key_code.h"

namespace engine {

// One source of a named axis: keys or a gamepad axis. Several may share a name; the axis then reads
// the one that is furthest from rest. A key source moves towards its target (-1, 0 or 1) at
// `sensitivity` units per second and back to rest at `gravity`, 0 meaning at once; `snap` jumps to
// 0 first when the opposite key is pressed. A gamepad source reads its axis (inverted on request)
// times `sensitivity`, 0 inside the `dead` zone.
struct AxisBinding {
    std::string name;
    std::vector<KeyCode> positive;
    std::vector<KeyCode> negative;
    std::optional<GamepadAxis> gamepadAxis;
    float gravity = 3.0f;
    float sensitivity = 3.0f;
    float dead = 0.001f;
    bool snap = false;
    bool invert = false;
};

// A named button: held while any of its keys or gamepad buttons is.
struct ButtonBinding {
    std::string name;
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> gamepadButtons;
};

struct InputBindings {
    std::vector<AxisBinding> axes;
    std::vector<ButtonBinding> buttons;

    bool HasAxis(std::string_view name) const;
    bool HasButton(std::string_view name) const;
};

struct InputBindingsLoad {
    InputBindings bindings;
    std::vector<std::string> errors;  // "<file>: <field>: <what is wrong>"

    bool ok() const { return errors.empty(); }
};

// Reads the bindings file: {"axes": [...], "buttons": [...]}. A bad entry or field is an
// error naming it; the rest of the file still loads.
class InputBindingsLoader {
public:
    static constexpr const char* kContentPath = "input/bindings";

    // Loads and parses content/input/bindings.json; every error is also logged.
    static InputBindingsLoad Load(std::string_view contentPath = kContentPath);
    static InputBindingsLoad Parse(const nlohmann::json& json, std::string_view fileName);
};

}  // namespace engine
