/*
 * Turns the direction to an aim point into a steering value and a brake flag, and gives a much
 * weaker steering value for the drift hand-over.
 */
#include "game/race/drivers/route_steering.h"

#include "platform/math/mathf.h"

namespace Ferrowin {

SteerDecision RouteSteering::Decide(float rightDot, float forwardDot, float velMag,
                                    float steerGain) {
    SteerDecision decision;
    // With a forward-dot of 0.8 the speed limit is 25 * 0.8 = 20: above it full lock, otherwise
    // proportional.
    if (forwardDot < 0.0f) {
        decision.brake = true;
        decision.targetSteer = engine::Mathf::Sign(rightDot);
    } else if (forwardDot > kStraightAhead) {
        decision.targetSteer = rightDot * steerGain;
    } else if (velMag > kSharpSpeed * forwardDot) {
        // Multiplied out, so an aim square to the side cannot divide by zero.
        decision.targetSteer = engine::Mathf::Sign(rightDot);
    } else {
        decision.targetSteer = rightDot * steerGain;
    }
    return decision;
}

float RouteSteering::DampForDrift(float rightDot, float roadTurn) {
    return 0.0003f * roadTurn + 0.00003f * rightDot;
}

}  // namespace Ferrowin
