#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

// An on-screen drive control held down by a finger or the mouse: `onHold(true)` at the press,
// `onHold(false)` at the release, also when the control is hidden while held.
class DriveButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    std::function<void(bool)> onHold;
    // A control that may refuse presses (the nitro button while the gauge is low).
    std::function<bool()> canPress;

    bool held() const { return held_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(bool held);
    bool held_ = false;
};
