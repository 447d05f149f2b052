/*
 * Turns pointer events and the interactable state into a tint on the target graphic. The handlers
 * store a flag and call RefreshTransition, which asks currentSelectionState for the colour to use.
 * LateUpdate repeats this, so the group and graphic lookups are cached against change counters.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    RefreshTransition();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    const uint64_t tree = GameObject::treeChanges();
    // Either counter moving makes the cached answer stale, since a group's settings can change
    // while the tree stays put.
    if (tree != groupsTree_ || CanvasGroup::changes() != groupsChanges_) {
        groupsAllow_ = EffectiveCanvasGroupState(gameObject()).interactable;
        groupsTree_ = tree;
        groupsChanges_ = CanvasGroup::changes();
    }
    return groupsAllow_;
}

Graphic* Selectable::targetGraphic() const {
    // Once a target has been set, even to null, the object's own graphic is no longer used.
    if (targetSet_) return targetGraphic_.get();
    // ownGraphic_ is a raw pointer, so it is reused only while the tree counter stands still.
    if (const uint64_t tree = GameObject::treeChanges(); tree != ownGraphicTree_) {
        ownGraphic_ = GetComponent<Graphic>();
        ownGraphicTree_ = tree;
    }
    return ownGraphic_;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    targetSet_ = true;
    RefreshTransition();
}

// The order is the priority: a held press stays Pressed after the pointer leaves, and Disabled
// beats both.
SelectionState Selectable::currentSelectionState() const {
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
    // Cleared so that a widget disabled during a press does not come back pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* target = targetGraphic()) target->SetTintColor(Color::white());
}

// Also shows direct writes to the public colors field, which trigger no refresh themselves.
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
