/*
 * Stateless arithmetic on speeds and velocities.
 */
#include "game/race/drivers/kart_input_rules.h"

#include <cmath>

#include "platform/core/log.h"

using engine::Vector3;

namespace Ferrowin {

float KartInputRules::MaxSpeedBase(float speed, float speedMultiplier) {
    // Written as a negated test so that NaN lands here too, along with 0, negatives and infinity.
    if (!(speedMultiplier > 0.0f) || !std::isfinite(speedMultiplier)) {
        engine::Log::Warning("[KartInput] speed multiplier must be positive, using 1");
        speedMultiplier = 1.0f;
    }
    return speed / speedMultiplier;
}

float KartInputRules::AccelerationBase(float accel) {
    return accel * 0.125f;
}

// At speed 20 this gives 400 / 200 = 2, which Coast, handed it unchanged, takes 10 s to bring to
// zero.
float KartInputRules::CoastDeceleration(const Vector3& velocity) {
    return velocity.sqrMagnitude() / kCoastDistance;
}

Vector3 KartInputRules::Coast(const Vector3& velocity, float endSpeed, float step) {
    return Vector3::MoveTowards(velocity, Vector3::zero(), endSpeed * step);
}

}  // namespace Ferrowin
