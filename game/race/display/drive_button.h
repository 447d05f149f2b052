#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

// An on-screen drive control held down by a finger, the mouse or its key: `onHold(true)` at
// the press, `onHold(false)` at the release, also when the control is hidden while held.
class DriveButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    std::function<void(bool)> onHold;
    // A control that may refuse presses (the nitro button while the gauge is low).
    std::function<bool()> canPress;
    // An input button that holds the control as a finger would, while it is on screen; empty
    // for none.
    std::string keyButton;

    bool held() const { return held_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(bool held);
    bool held_ = false;
    bool pointer_ = false;
    bool key_ = false;
};
