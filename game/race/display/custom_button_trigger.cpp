/*
 * Brightens a control's picture under the pointer, dims it otherwise, and raises an event on each
 * change.
 */
#include "game/race/display/custom_button_trigger.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

void CustomButtonTrigger::OnEnable() {
    SetAlpha(0.5f);
}

void CustomButtonTrigger::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    if (gameObject().name() == "Nitro" && !canClick) return;
    SetAlpha(1.0f);
    onPointerEnter.Invoke();
}

// Not gated by `canClick`, so a control made unusable under the pointer still dims and reports the
// exit.
void CustomButtonTrigger::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    SetAlpha(0.5f);
    onPointerExit.Invoke();
}

void CustomButtonTrigger::SetAlpha(float alpha) {
    engine::Image* image = buttonImage.get();
    if (!image) return;
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}
