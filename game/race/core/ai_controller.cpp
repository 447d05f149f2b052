/*
 * Drives an opponent one physics step at a time. Each step refreshes the route target, then Decide
 * turns the focus point into throttle, brake and steer, Sense may replace the steer, the rubber
 * band sets the speed scale, and the base class step runs last on the results. StartGame ties the
 * racer to its route and player; OnRespawn puts it back in its lane.
 */
#include "game/race/core/ai_controller.h"

#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/opponent_steering.h"
#include "game/race/core/ragdoll_activator.h"
#include "game/race/route/basic_waypoint.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/rules/rubber_band.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace Mathf = engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void AIController::StartGame(WayPointController* wayPointController, float _targetLane,
                             Ferrowin::KartInput* _player) {
    KartInput::StartGame(wayPointController, _targetLane, _player);
    player = _player;
    // A draw of 5 halves the drift multiplier and a draw of 10 leaves it as it was, so opponents
    // drift differently.
    driftSpeedMultiplier *= static_cast<float>(engine::GlobalRandom().Range(5, 11)) / 10.0f;
    timeDelayCanSteer = 3.0f;
    totalDistance = 0.0f;
    // The default curve gives 15 units per point for a player base speed of 20, and 20 for 30.
    // Without a player the value stays as it was.
    if (_player) distancePerPoint = distancePerPointCurve.Evaluate(_player->maxSpeedBase);
    propManager = GetComponent<CarPropManager>();
}

void AIController::FixedUpdate() {
    Tressik* bike = theKart.get();
    if (!bike) return;
    if (!ragdoll_) ragdoll_ = GetComponent<RagdollActivator>();
    const RagdollActivator* ragdoll = ragdoll_.get();
    if (ragdoll && ragdoll->isRagdollActivated) return;
    const Tressik* playerBike = player ? player->theKart.get() : nullptr;
    // Outside the race the opponent drives on only if the player's bike has finished.
    if (!isRace && !(playerBike && playerBike->finish)) return;

    GetNextTargetPoint();
    UpdateDistanceTravel();
    Decide(bike->velMag);
    // Decide keeps the bike's right only when it got as far as reading the rotation; in the
    // end-of-race case the flag stays false and the plain drift check runs.
    if (headingRightKept_)
        DriftWithBikeRight(headingRight_);
    else
        DriftFunction();
    ApplyRubberBand();
    // Comes after Decide and Sense so that it overrides both: the steer is held at zero while
    // throttle and brake still work.
    if (timeDelayCanSteer > 0.0f) {
        timeDelayCanSteer -= step();
        targetSteer = 0.0f;
    }
    KartInput::FixedUpdate();
}

void AIController::Decide(float speed) {
    headingRightKept_ = false;
    const float o = LaneOffset();
    if (targetPoint) {
        targetFocus = tarGetPosition + Vector3::Normalize(temp2) * o;
    } else if (const Ferrowin::BasicWaypoint* saved = savedPoint.get()) {
        // With no next point, the aim runs on along the last one's forward axis. A racer 30 past
        // it with a look-ahead of 10 aims 40 past it, and distantWaypoint becomes 170.
        const engine::Transform& s = saved->transform();
        const Vector3 forward = s.forward();
        distance = forward.magnitude() < Mathf::Epsilon
                       ? 0.0f
                       : Vector3::Project(RacerPosition() - s.position(), forward).magnitude();
        tarGetPosition = s.position() + forward * (deltaFocusDistance.Evaluate(speed) + distance);
        targetFocus = tarGetPosition + Vector3::Normalize(temp2) * o;
        if (theKart) theKart->distantWaypoint = 200.0f - distance;
    }
    targetDir = targetFocus - RacerPosition();
    if (isEnd) {
        EndGameDrift();
        return;
    }
    // Normalize by hand, so the sensor can have the distance too.
    const float aimDistance = targetDir.magnitude();
    const Vector3 u = aimDistance > Vector3::kEpsilon ? targetDir / aimDistance : Vector3::zero();
    const Quaternion heading = BikeRotation();
    headingRight_ = heading * Vector3::right();
    headingRightKept_ = true;
    // A focus straight ahead gives rightDot 0 and forwardDot 1; one square to the right gives 1
    // and 0.
    rightDot = Vector3::Dot(u, headingRight_);
    forwardDot = Vector3::Dot(u, heading * Vector3::forward());
    const Ferrowin::OpponentDecision decision = Ferrowin::OpponentSteering::Decide(
        rightDot, forwardDot, speed, steerAmount.Evaluate(speed), minAccel);
    targetAccel = decision.targetAccel;
    targetBrake = decision.targetBrake;
    targetSteer = decision.targetSteer;
    // Must follow the decision, because a sensor hit overwrites targetSteer, and it needs
    // headingRight_ from this step.
    if (useSensor) Sense(speed, u, aimDistance);
}

void AIController::Sense(float speed, const Vector3& aim, float aimDistance) {
    avoidMutiplier = 0.0f;
    // With the default length of 5 the reach is 2.5 up to speed 20, 5 at 40, and 10 from 80 on.
    sensorLengthRuntime = sensorLength * Mathf::Clamp(speed / 40.0f, 0.5f, 2.0f);
    avoiding = false;
    const engine::Transform* origin = midSensor.get();
    if (!origin || aimDistance < 0.00001f) return;
    const engine::Rigidbody* own = theKart ? theKart->bikeReferences.BikeRb.get() : nullptr;
    if (engine::Physics::SphereCast(origin->position(), sensorRadius, aim, hit, sensorLengthRuntime,
                                    layerMask.value, engine::QueryTriggerInteraction::Ignore,
                                    own)) {
        avoiding = true;
        formKartToPoint = hit.point - RacerPosition();
        rightCheck = Vector3::Dot(headingRight_, formKartToPoint);
        avoidMutiplier = AvoidSteer(rightCheck);
    }
    // The swerve replaces the route steer instead of adding to it: -0.5 for a hit on the right,
    // 0.5 for one on the left or dead centre. Throttle and brake keep their values.
    if (avoiding) targetSteer = Mathf::Clamp(avoidMutiplier, -1.0f, 1.0f);
}

void AIController::ApplyRubberBand() {
    const KartInput* leader = player.get();
    // The negated test also turns away NaN, and a zero would divide by zero below.
    if (!leader || !(distancePerPoint > 0.0f)) return;
    // Positive when the opponent leads: 50 units ahead at 25 per point is 2 points, 50 behind is
    // -2.
    const float points = (totalDistance - leader->totalDistance) / distancePerPoint;
    const RubberBand::Result band = RubberBand::Apply(points, aiSpeedScaleDelta, isWaitPlayer);
    deltaDistance = band.deltaDistance;
    scaleSpeed = band.scaleSpeed;
}

void AIController::OnRespawn() {
    if (isWaitPlayer) return;
    KartInput::OnRespawn();
    Tressik* bike = theKart.get();
    WayPointController* route = _wayPointController.get();
    if (!bike) return;
    const float o = LaneOffset();
    Vector3 position;
    Vector3 heading;
    if (targetPoint && route) {
        // The route point at the distance travelled comes first, the last saved point second; with
        // neither, the racer stays where the base respawn left it. For aiRightTarget 0 the lane
        // offset is 2 along RightDir.
        const RoutePoint p = route->GetRoutePoint(distanceTravel);
        position = p.Position + p.RightDir * o - Vector3::up();
        heading = p.Direction;
    } else if (const Ferrowin::BasicWaypoint* saved = savedPoint.get()) {
        position = saved->transform().position() + saved->rightVector * o - Vector3::up();
        heading = saved->transform().forward();
    } else {
        return;
    }
    // Body and transform are both set, so physics and scene agree on the new place at once.
    if (engine::Rigidbody* body = bike->bikeReferences.BikeRb.get()) body->SetPosition(position);
    transform().SetPosition(position);
    if (engine::Transform* rotator = bike->bikeReferences.Rotator.get();
        rotator && heading != Vector3::zero())
        rotator->SetRotation(Quaternion::LookRotation(heading, Vector3::up()));
}

void AIController::BurnOut() {
    if (CarPropManager* hub = propManager.get()) hub->AddForceBoost(20.0f);
}
