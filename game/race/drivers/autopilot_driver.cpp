/*
 * Drives the bike along the route without reading any controls: each physics step it advances the
 * waypoint, takes the look-ahead point as its aim and turns the steering decision into targets.
 */
#include "game/race/drivers/autopilot_driver.h"

#include "game/bike/tressik.h"
#include "game/race/drivers/route_steering.h"

using engine::Vector3;

void AutopilotDriver::FixedUpdate() {
    Tressik* bike = theKart.get();
    if (!bike || !isRace) return;
    GetNextTargetPoint();
    UpdateDistanceTravel();
    targetFocus = tarGetPosition;
    targetDir = tarGetPosition - RacerPosition();
    const Vector3 toward = Vector3::Normalize(targetDir);
    const engine::Quaternion heading = BikeRotation();
    rightDot = Vector3::Dot(toward, heading * Vector3::right());
    forwardDot = Vector3::Dot(toward, heading * Vector3::forward());
    const auto decision = Ferrowin::RouteSteering::Decide(rightDot, forwardDot, bike->velMag,
                                                          steerAmount.Evaluate(bike->velMag));
    targetSteer = decision.targetSteer;
    targetBrake = decision.brake ? 1.0f : 0.0f;
    targetAccel = decision.brake ? 0.0f : 1.0f;
    isHandBrake = false;
    // Calls KartInput directly, because CarInput's own step would overwrite these targets with the
    // player's input.
    KartInput::FixedUpdate();
}
