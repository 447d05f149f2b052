#pragma once

#include <cstdint>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/event_handlers.h"

namespace engine {

class Graphic;

// Tints of a widget's target graphic per state, multiplied by colorMultiplier.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Base of the widgets the pointer works: interactable flag, hover and press state, and the
// colour tint of the target graphic (applied at once).
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;

    // The graphic the tint goes to; the object's own graphic when not set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState currentSelectionState() const;
    // Re-applies the tint (after a canvas group change, for instance).
    void RefreshTransition();

    void OnEnable() override;
    void OnDisable() override;
    // Picks up interactable changes made by canvas groups above.
    void LateUpdate() override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool targetSet_ = false;
    WeakRef<Graphic> targetGraphic_;
    // Refreshed every frame, so what the tree and the groups give is kept while they stay put.
    mutable uint64_t ownGraphicTree_ = UINT64_MAX;
    mutable Graphic* ownGraphic_ = nullptr;
    mutable uint64_t groupsTree_ = UINT64_MAX;
    mutable uint64_t groupsChanges_ = 0;
    mutable bool groupsAllow_ = true;
};

}  // namespace engine
