/*
 * Scales x and y together by a sine, between 0.88 and 1.12 at the default amount.
 */
#include "game/race/display/pulse_scale.h"

#include <cmath>

#include "platform/loop/time.h"
#include "platform/scene/transform.h"

void PulseScale::Update() {
    const float scale = 1.0f + amount * std::sin(engine::Time::unscaledTime() * speed);
    transform().SetLocalScale({scale, scale, 1.0f});
}
