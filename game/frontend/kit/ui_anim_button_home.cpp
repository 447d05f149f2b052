/*
 * Plays the button's entrance to the position it held in Awake, from a start state that PreAnimIn
 * sets. Disabling finishes a running tween, so the button is not left part way.
 */
#include "game/frontend/kit/ui_anim_button_home.h"

#include "game/frontend/kit/entrance_tween.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

void UIAnimButtonHome::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    const engine::Vector3 local = transform().localPosition();
    orginPos = engine::Vector2(local.x, local.y);
}

void UIAnimButtonHome::OnEnable() {
    if (!rectTransform || !playonEnable) return;
    PreAnimIn();
    AnimIn({});
}

void UIAnimButtonHome::OnDisable() {
    if (rectTransform) engine::DOKill(*rectTransform, true);
}

void UIAnimButtonHome::PreAnimIn() {
    // The button starts at scale 0 whichever way useFade is set.
    if (rectTransform) PlaceAtEntranceStart(*rectTransform, orginPos, offsetIn, 0.0f);
}

void UIAnimButtonHome::AnimIn(std::function<void()> onComplete) {
    if (!rectTransform) return;
    // useFade chooses how the scale behaves; no opacity is touched here.
    const EntranceScale scale = useFade ? EntranceScale::FollowT : EntranceScale::HiddenUntilEnd;
    PlayEntrance(*rectTransform, orginPos, {easeIn, timeIn, delayIn, scale}, std::move(onComplete));
}
