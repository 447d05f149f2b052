/*
 * Interactability is tested at the click itself, so a button disabled after the press stays
 * silent.
 */
#include "platform/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
