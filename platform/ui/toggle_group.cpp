/*
 * Keeps weak references to its toggles and switches the others off when one goes on. The switching
 * goes through each toggle's own setter, which calls back into the group to ask whether it may go
 * off.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Sweeps out references to destroyed toggles at the same time.
    std::erase_if(toggles_, [&](const WeakRef<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // A copy, because event handlers may register or unregister toggles and so change the list
    // during the loop. A toggle destroyed meanwhile reads as null and is skipped.
    const auto snapshot = toggles_;
    for (const auto& ref : snapshot) {
        Toggle* other = ref.get();
        if (!other || other == &toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const WeakRef<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool previous = allowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle back on. The caller's setting returns
    // after the loop, so handlers run while switching off is allowed.
    allowSwitchOff = true;
    const auto snapshot = toggles_;
    for (const auto& ref : snapshot) {
        if (Toggle* t = ref.get()) {
            if (sendCallback)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = previous;
}

}  // namespace engine
