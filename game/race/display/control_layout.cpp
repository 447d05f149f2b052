/*
 * Maps each control scheme to its button layout and switches automatic throttle on and off.
 */
#include "game/race/display/control_layout.h"

std::optional<ControlLayout> ControlLayouts::For(ControlType type) {
    switch (type) {
        case ControlType::Button:
            return ControlLayout{true, true, ControlAnchor::Front, ControlAnchor::Front, "off"};
        case ControlType::Tilt:
            return ControlLayout{true, false, ControlAnchor::Front, ControlAnchor::Below, "off"};
        case ControlType::TiltAutoGas:
            return ControlLayout{false, false, ControlAnchor::Below, ControlAnchor::Below, "on"};
    }
    return std::nullopt;
}

// From Tilt this stores Tilt and returns TiltAutoGas; the next call returns Tilt.
// `lastControlType` must already hold a scheme if the first call starts from TiltAutoGas.
ControlType ControlLayouts::Toggle(ControlType current, ControlType& lastControlType) {
    if (current == ControlType::TiltAutoGas) return lastControlType;
    lastControlType = current;
    return ControlType::TiltAutoGas;
}
