#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace engine {
class Image;
}

// Press feedback of a race control: its picture at full alpha while the pointer is over it,
// half alpha otherwise. The control named "Nitro" ignores the pointer while it cannot be used.
class CustomButtonTrigger : public engine::Component,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
public:
    engine::WeakRef<engine::Image> buttonImage;
    engine::UIEvent<> onPointerEnter;
    engine::UIEvent<> onPointerExit;
    bool canClick = true;

    void SetClickable(bool value) { canClick = value; }
    void OnEnable() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void SetAlpha(float alpha);
};
