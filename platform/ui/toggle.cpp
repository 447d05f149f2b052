/*
 * Holds an on/off state, mirrors it in the checkmark's opacity, and coordinates with an optional
 * group. State changes pass through Set, which updates the value, lets the group turn the others
 * off, refreshes the checkmark and then raises the event. The group calls back into the toggles'
 * setters, so Set is re-entered on other toggles during one change.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"
#include "platform/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetGraphic(Graphic* checkmark) {
    graphic_ = checkmark;
    UpdateCheckmark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    if (!group) return;
    group->RegisterToggle(*this);
    if (isOn_ && isActiveAndEnabled() && group->isActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateCheckmark();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.get()) group->UnregisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
    // Also ends the calls between group and toggles: one that is already off does nothing.
    if (isOn_ == value) return;
    const bool before = isOn_;
    // Stored before the group is asked, so AnyTogglesOn sees the new state. The toggles switched
    // off next then find this one on and may stay off.
    isOn_ = value;
    ToggleGroup* group = group_.get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on in a group that needs one stays on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    UpdateCheckmark();
    // A toggle that was put back on equals `before` and raises nothing. Otherwise the event comes
    // after those of the toggles the group turned off.
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateCheckmark() {
    Graphic* checkmark = graphic_.get();
    if (!checkmark) return;
    Color tint = checkmark->tintColor();
    tint.a = isOn_ ? 1.0f : 0.0f;
    checkmark->SetTintColor(tint);
}

}  // namespace engine
