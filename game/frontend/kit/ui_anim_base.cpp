/*
 * Moves a rectangle from an offset to the position it held in Awake, so it must be at rest by
 * then. Enabling places and plays it when playonEnable is set; other callers run PreAnimIn before
 * AnimIn.
 */
#include "game/frontend/kit/ui_anim_base.h"

#include "game/frontend/kit/entrance_tween.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

void UIAnimBase::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    const engine::Vector3 local = transform().localPosition();
    orginPos = engine::Vector2(local.x, local.y);
}

void UIAnimBase::OnEnable() {
    if (!rectTransform || !playonEnable) return;
    PreAnimIn();
    AnimIn({});
}

void UIAnimBase::OnDisable() {
    // Passing true finishes a running tween instead of leaving it part way.
    if (rectTransform) engine::DOKill(*rectTransform, true);
}

void UIAnimBase::PreAnimIn() {
    if (rectTransform) PlaceAtEntranceStart(*rectTransform, orginPos, offsetIn, 0.0f);
}

void UIAnimBase::AnimIn(std::function<void()> onComplete) {
    if (!rectTransform) return;
    // onComplete may destroy this component, so a weak reference is checked after it has run.
    engine::WeakRef<UIAnimBase> self(this);
    PlayEntrance(*rectTransform, orginPos, {easeIn, timeIn, delayIn, EntranceScale::FollowT},
                 [self, onComplete = std::move(onComplete)] {
                     if (onComplete) onComplete();
                     if (self) self->_OnShowCompleted();
                 });
}

void UIAnimBase::SetActveUI(bool active) {
    gameObject().SetActive(active);
}
