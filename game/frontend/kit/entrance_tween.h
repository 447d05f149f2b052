#pragma once

#include <functional>

#include "game/frontend/kit/entrance_pose.h"
#include "platform/math/vector2.h"
#include "platform/tween/ease.h"

namespace engine {
class RectTransform;
}

// The settings of one entrance, shared by the entrance components.
struct EntranceSettings {
    engine::Ease ease = engine::Ease::Linear;
    float time = 0.5f;
    float delay = 0.0f;
    EntranceScale scale = EntranceScale::FollowT;
    float startScale = 0.0f;
};

// Stops and completes the rectangle's animations, then puts it at `rest + offset` with `scale`.
void PlaceAtEntranceStart(engine::RectTransform& rect, const engine::Vector2& rest,
                          const engine::Vector2& offset, float scale);
// Grows the rectangle from where it is to `rest` on real time; at the end it sits at `rest`
// with scale 1 and `onDone` runs. The tween is one of the rectangle's animations.
void PlayEntrance(engine::RectTransform& rect, const engine::Vector2& rest,
                  const EntranceSettings& settings, std::function<void()> onDone);
