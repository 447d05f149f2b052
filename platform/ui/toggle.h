#pragma once

#include "platform/scene/weak_ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; a click flips it. Its checkmark graphic shows only while on. In a group
// that does not allow switching off, clicking the toggle that is on leaves it on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* checkmark);
    ToggleGroup* group() const { return group_.get(); }
    // Joins the group (leaving the previous one); a toggle that is on turns the others off.
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool value, bool notify);
    void UpdateCheckmark();

    bool isOn_ = true;
    WeakRef<Graphic> graphic_;
    WeakRef<ToggleGroup> group_;
};

}  // namespace engine
