/*
 * Gives a cell one scale punch per call, and nothing until Start has found the rectangle.
 */
#include "game/frontend/kit/ui_anim_button_mode.h"

#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

void UIAnimButtonMode::Start() {
    rectTransform = GetComponent<engine::RectTransform>();
}

void UIAnimButtonMode::OnDisable() {
    if (rectTransform) engine::DOKill(*rectTransform);
}

void UIAnimButtonMode::AnimHightLight() {
    if (!rectTransform) return;
    // A punch swings around the scale it starts from, so a call during an earlier punch would
    // otherwise settle at the wrong size.
    transform().SetLocalScale(engine::Vector3::one());
    engine::DOKill(*rectTransform);
    engine::DOPunchScale(transform(), engine::Vector3::one() * _scaleExtra,
                         _highlightDuration * 0.2f, static_cast<int>(_strength), 1.0f);
}
