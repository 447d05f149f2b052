/*
 * Runs a scale pulse as a coroutine that has no end of its own. AnimHightLight goes through
 * StopAnim first, so a repeated call replaces the running loop and does not add a second one.
 */
#include "game/frontend/kit/ui_anim_button_event.h"

#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

void UIAnimButtonEvent::Start() {
    rectTransform = GetComponent<engine::RectTransform>();
}

void UIAnimButtonEvent::OnDisable() {
    if (rectTransform) engine::DOKill(*rectTransform);
    StopAnim();
}

void UIAnimButtonEvent::AnimHightLight() {
    StopAnim();
    if (!rectTransform) return;
    loop_ = StartCoroutine(Pulse());
}

void UIAnimButtonEvent::StopAnim() {
    if (!rectTransform) return;
    transform().SetLocalScale(engine::Vector3::one());
    engine::DOKill(*rectTransform);
    StopCoroutine(loop_);
    loop_ = {};
}

engine::Routine UIAnimButtonEvent::Pulse() {
    // At the default duration of 10 each leg takes 2 s, a whole pulse 4 s.
    const float leg = _highlightDuration * 0.2f;
    for (;;) {
        co_await engine::DOScale(transform(), _scaleExtra, leg).WaitForCompletion();
        co_await engine::DOScale(transform(), 1.0f, leg).WaitForCompletion();
    }
}
