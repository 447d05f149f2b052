/*
 * Repeats a wiggle and a scale punch in one coroutine. OnEnable resets the pose, raises isActive
 * and starts the routine; OnDisable kills the tweens and clears the flag, which the loop tests at
 * the start of each round.
 */
#include "game/frontend/kit/ui_button_ads.h"

#include "platform/math/quaternion.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

void UIButtonAds::Start() {
    rectTransform = GetComponent<engine::RectTransform>();
}

void UIButtonAds::OnEnable() {
    if (!rectTransform) return;
    // A punch killed part way can leave the button turned or scaled, and the next one would take
    // that pose as its base.
    transform().SetLocalScale(engine::Vector3::one());
    transform().SetLocalRotation(engine::Quaternion::identity());
    engine::DOKill(*rectTransform);
    isActive = true;
    StartCoroutine(Highlight());
}

void UIButtonAds::OnDisable() {
    if (rectTransform) engine::DOKill(*rectTransform);
    isActive = false;
}

engine::Routine UIButtonAds::Highlight() {
    while (isActive) {
        co_await engine::WaitForSeconds(_timeIn);
        const int wiggles = static_cast<int>(2.0f * _strength);
        if (DoRotation) {
            // The waits and moves are shares of _highlightDuration. At 10 they are 3 s wait, 1 s
            // wiggle, 1 s wait and 1 s wiggle, then 2 s wait and 2 s punch: 10 s with both effects
            // on, plus _timeIn and _timeOut.
            co_await engine::WaitForSeconds(_highlightDuration * 0.3f);
            co_await engine::DOPunchRotation(transform(), engine::Vector3(0.0f, 0.0f, _rotateAngle),
                                             _highlightDuration * 0.1f, wiggles, 1.0f)
                .SetEase(engine::Ease::Linear)
                .WaitForCompletion();
            co_await engine::WaitForSeconds(_highlightDuration * 0.1f);
            // The negative angle makes the second wiggle start toward the other side.
            co_await engine::DOPunchRotation(transform(),
                                             engine::Vector3(0.0f, 0.0f, -_rotateAngle),
                                             _highlightDuration * 0.1f, wiggles, 1.0f)
                .SetEase(engine::Ease::Linear)
                .WaitForCompletion();
        }
        if (DoPunch) {
            co_await engine::WaitForSeconds(_highlightDuration * 0.2f);
            co_await engine::DOPunchScale(transform(), engine::Vector3::one() * _scaleExtra,
                                          _highlightDuration * 0.2f, static_cast<int>(_strength),
                                          1.0f)
                .WaitForCompletion();
        }
        co_await engine::WaitForSeconds(_timeOut);
    }
}
