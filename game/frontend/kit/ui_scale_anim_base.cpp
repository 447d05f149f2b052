/*
 * Plays a badge from startScale and an offset to the position it held in Awake. Disabling finishes
 * a running tween.
 */
#include "game/frontend/kit/ui_scale_anim_base.h"

#include "game/frontend/kit/entrance_tween.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

void UIScaleAnimBase::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    const engine::Vector3 local = transform().localPosition();
    orginPos = engine::Vector2(local.x, local.y);
}

void UIScaleAnimBase::OnEnable() {
    if (!rectTransform || !playonEnable) return;
    PreAnimIn();
    AnimIn({});
}

void UIScaleAnimBase::OnDisable() {
    if (rectTransform) engine::DOKill(*rectTransform, true);
}

void UIScaleAnimBase::PreAnimIn() {
    if (rectTransform) PlaceAtEntranceStart(*rectTransform, orginPos, offsetIn, startScale);
}

void UIScaleAnimBase::AnimIn(std::function<void()> onComplete) {
    if (!rectTransform) return;
    // startScale is passed here as well as in PreAnimIn, so that the tween begins at the size the
    // badge was placed at; the two must agree or the scale would jump.
    PlayEntrance(*rectTransform, orginPos,
                 {easeIn, timeIn, delayIn, EntranceScale::FromStartScale, startScale},
                 std::move(onComplete));
}
