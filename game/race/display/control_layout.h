#pragma once

#include <optional>
#include <string>

#include "game/app/data/enums.h"

// Where the brake button or the nitro group sits: the front anchor beside the throttle, or the
// lower anchor where the steering buttons would be.
enum class ControlAnchor { Front, Below };

// One row of the drive buttons' layout for a control scheme.
struct ControlLayout {
    bool throttleShown = true;
    bool steeringShown = true;
    ControlAnchor brake = ControlAnchor::Front;
    ControlAnchor nitro = ControlAnchor::Front;
    std::string touchDriveWord;  // word key of the touch-drive label
};

class ControlLayouts {
public:
    // The row of `type`; none for a value outside the schemes, which leaves the buttons as
    // they are.
    static std::optional<ControlLayout> For(ControlType type);
    // The scheme the touch-drive toggle goes to, and the one it remembers to come back to.
    static ControlType Toggle(ControlType current, ControlType& lastControlType);
};
