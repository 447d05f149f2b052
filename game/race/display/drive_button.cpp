/*
 * Merges pointer and key into one held state; Set reports changes only, so releasing one while the
 * other still holds sends nothing.
 */
#include "game/race/display/drive_button.h"

#include "platform/input/input.h"

void DriveButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (canPress && !canPress()) return;
    pointer_ = true;
    Set(true);
}

void DriveButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    pointer_ = false;
    Set(key_);
}

void DriveButton::OnDisable() {
    pointer_ = key_ = false;
    Set(false);
}

void DriveButton::Update() {
    if (keyButton.empty()) return;
    const bool down = engine::Input::GetButton(keyButton);
    if (down == key_) return;
    // A refused key leaves key_ false, so canPress is asked again each frame while it stays down.
    if (down && !held_ && canPress && !canPress()) return;
    key_ = down;
    Set(pointer_ || key_);
}

void DriveButton::Set(bool held) {
    if (held_ == held) return;
    held_ = held;
    if (onHold) onHold(held);
}
