/*
 * Measures the registered root and the popup, lets OffScreenPosition do the arithmetic, and logs
 * before falling back to a default position.
 */
#include "game/frontend/kit/screen_root.h"

#include "platform/core/log.h"
#include "platform/ui/rect_transform.h"

engine::Vector2 ScreenRoot::GetPosBy(engine::RectTransform* rectTransform, MoveDirection position) {
    if (!rectTransform) {
        engine::Log::Error("[UIManager] GetPosition: (none) the popup has no rectangle\n");
        return {};
    }
    OffScreenInputs inputs;
    // Without a root these two fields keep their defaults, but the popup's own extent and the
    // margin still enter the result.
    if (engine::RectTransform* root = current_ ? current_->rootRect() : nullptr) {
        inputs.rootSize = root->rect().size();
        inputs.rootAnchoredPosition = root->anchoredPosition();
    }
    inputs.popupSize = rectTransform->rect().size();
    inputs.popupPivot = rectTransform->pivot();
    if (auto placed = OffScreenPosition(inputs, position)) return *placed;
    engine::Log::Warning(
        "[UIManager] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return {};
}
