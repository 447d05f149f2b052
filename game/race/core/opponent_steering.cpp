/*
 * Turns the direction to an aim point and the current speed into one step of throttle, brake and
 * steering, keeping no state between calls.
 */
#include "game/race/core/opponent_steering.h"

#include "platform/math/mathf.h"

namespace Ferrowin {

OpponentDecision OpponentSteering::Decide(float rightDot, float forwardDot, float velMag,
                                          float steerGain, float minAccel) {
    OpponentDecision decision;
    decision.targetAccel = engine::Mathf::Clamp(forwardDot, minAccel, 1.0f);
    const float fullLock = rightDot >= 0.0f ? 1.0f : -1.0f;
    // Multiplied out, so an aim square to the side cannot divide by zero.
    const bool behind = forwardDot < 0.0f;
    // At a forward dot of 0.5 the limit is 25 * 0.5 = 12.5, so a speed of 13 brakes; above 0.9
    // speed no longer matters.
    const bool tooFast = forwardDot <= kStraightAhead && velMag > kSharpSpeed * forwardDot;
    if (behind || tooFast) {
        decision.targetBrake = 1.0f;
        decision.targetSteer = fullLock;
    } else {
        decision.targetSteer = rightDot * steerGain;
    }
    if (decision.targetBrake > 0.0f) decision.targetAccel = 0.0f;
    return decision;
}

}  // namespace Ferrowin
