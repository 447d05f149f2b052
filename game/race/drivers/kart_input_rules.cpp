/*
 * Pure arithmetic for a racer's stuck check, base stats and coast-out; the only state is the stuck
 * timer, which the caller owns and passes in.
 */
#include "game/race/drivers/kart_input_rules.h"

#include <cmath>

#include "platform/core/log.h"

using engine::Vector3;

namespace Ferrowin {

bool KartInputRules::IsStuck(float velMag, float targetAccel, bool burnout, bool fellOff) {
    // A fall counts whatever the speed or throttle; standing still with no throttle does not.
    return (velMag < kStuckSpeed && targetAccel > 0.0f && !burnout) || fellOff;
}

bool KartInputRules::FellOff(float height, float savedPointHeight) {
    return height < savedPointHeight - kFallDepth;
}

bool KartInputRules::AdvanceStuckTime(bool stuck, float step, float& timeIdleCount,
                                      float timeIdleMax) {
    timeIdleCount = stuck ? timeIdleCount + step : 0.0f;
    if (timeIdleCount <= timeIdleMax) return false;
    timeIdleCount = 0.0f;
    return true;
}

float KartInputRules::MaxSpeedBase(float speed, float speedMultiplier) {
    // The negated test also catches NaN, which a plain `<= 0` would let through. A valid 2 turns
    // speed 60 into 30.
    if (!(speedMultiplier > 0.0f) || !std::isfinite(speedMultiplier)) {
        engine::Log::Warning("[KartInput] speed multiplier must be positive, using 1");
        speedMultiplier = 1.0f;
    }
    return speed / speedMultiplier;
}

float KartInputRules::AccelerationBase(float accel) {
    return accel * 0.125f;
}

float KartInputRules::CoastDeceleration(const Vector3& velocity) {
    // At speed 20 this gives 400 / 200 = 2 per second, so Coast reaches rest after 10 s.
    return velocity.sqrMagnitude() / kCoastDistance;
}

Vector3 KartInputRules::Coast(const Vector3& velocity, float endSpeed, float step) {
    return Vector3::MoveTowards(velocity, Vector3::zero(), endSpeed * step);
}

}  // namespace Ferrowin
