/*
 * Derives one selection state from the interactable setting, the canvas groups and two pointer
 * flags, and shows it as a tint on the target graphic. The state is worked out on request and not
 * stored: handlers change a flag and call RefreshTransition, and LateUpdate calls it again each
 * time it runs. The pointer handlers record their flags even while the widget is disabled, so the
 * right state appears once it becomes interactable.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    RefreshTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && EffectiveCanvasGroupState(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const {
    // targetSet_ tells a target set to null from one never set: after SetTargetGraphic(nullptr)
    // nothing is tinted, and the object's own graphic is not used instead.
    return targetSet_ ? targetGraphic_.get() : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    targetSet_ = true;
    RefreshTransition();
}

SelectionState Selectable::currentSelectionState() const {
    // The order is the priority. Disabled hides the pointer flags, and a held press stays Pressed
    // even after the pointer has left.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshTransition() {
    if (transition != Transition::ColorTint) return;
    Graphic* target = targetGraphic();
    if (!target) return;
    Color tint = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    target->SetTintColor(tint * colors.colorMultiplier);
}

void Selectable::OnEnable() {
    RefreshTransition();
}

void Selectable::OnDisable() {
    // Cleared so that the widget does not come back highlighted or pressed when it is enabled
    // again.
    pointerInside_ = false;
    pointerDown_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* target = targetGraphic()) target->SetTintColor(Color::white());
}

void Selectable::LateUpdate() {
    RefreshTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshTransition();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    RefreshTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshTransition();
}

}  // namespace engine
