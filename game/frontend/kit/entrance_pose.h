#pragma once

#include "platform/math/vector2.h"

// How an entrance's eased value t (0 to 1, beyond either end for overshooting eases) maps onto
// the rectangle's scale.
enum class EntranceScale {
    FollowT,         // scale t: overshoots with the ease
    FromStartScale,  // startScale to 1 by t clamped to 0..1
    HiddenUntilEnd,  // 0 until the end
};

struct EntrancePose {
    engine::Vector2 position;
    float scale = 0.0f;
};

// The pose at eased value `t` of an entrance from `from` to the rest position. The position
// uses t clamped to 0..1, so it never passes the rest position.
EntrancePose EntrancePoseAt(float t, const engine::Vector2& from, const engine::Vector2& rest,
                            EntranceScale scale, float startScale = 0.0f);
