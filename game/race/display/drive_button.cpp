/*
 * Turns pointer presses into hold changes.
 */
#include "game/race/display/drive_button.h"

void DriveButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (canPress && !canPress()) return;
    Set(true);
}

void DriveButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    Set(false);
}

void DriveButton::OnDisable() {
    Set(false);
}

// Dropping repeats keeps `onHold` calls paired: disabling after a release reports nothing more.
void DriveButton::Set(bool held) {
    if (held_ == held) return;
    held_ = held;
    if (onHold) onHold(held);
}
