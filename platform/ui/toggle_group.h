#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off (raising their events).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<WeakRef<Toggle>> toggles_;
};

}  // namespace engine
