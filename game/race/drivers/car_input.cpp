/*
 * Turns the player's controls, or the route when the player is not steering, into throttle, brake
 * and steering targets. Each physics step first updates the waypoint and the look-ahead point,
 * then fills the targets, and lets KartInput hand them to the bike last. Before the finish
 * InputPlayer fills them and may call AutoPilot for the steering; after it InputAI does. Both fall
 * back on the last waypoint reached once the chain has run out.
 */
#include "game/race/drivers/car_input.h"

#include "game/app/data/data_manager.h"
#include "game/bike/tressik.h"
#include "game/race/drivers/input_manager.h"
#include "game/race/drivers/route_steering.h"
#include "game/race/route/basic_waypoint.h"
#include "game/race/route/way_point_controller.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::Quaternion;
using engine::Vector3;
using Ferrowin::InputManager;
using Ferrowin::RouteSteering;

ControlType CarInput::CurrentControlType() {
    const DataManager* data = DataManager::Instance;
    return data && data->_player ? data->_player->controlType : ControlType::Button;
}

void CarInput::StartGame(WayPointController* wayPointController, float _targetLane,
                         KartInput* _player) {
    // The base call comes first because it draws a random _carIndex and sets the waypoints; the
    // values below must override it. Laps count from 1, so totalDistance adds no full lap during
    // the first one.
    KartInput::StartGame(wayPointController, _targetLane, _player);
    lapCount = 1;
    _timeAutoGas = kAutoGasSeconds;
    _carIndex = 0;  // the player always ends with the burnout
}

void CarInput::FixedUpdate() {
    Tressik* bike = theKart.get();
    if (!bike) return;
    // A finished bike is still driven after isRace goes off, so that it can roll on and play its
    // ending.
    if (!isRace && !bike->finish) return;
    // The order matters: this sets distance, UpdateDistanceTravel derives tarGetPosition from it,
    // and the input methods steer by that point.
    GetNextTargetPoint();
    UpdateDistanceTravel();
    if (bike->finish)
        InputAI();
    else
        InputPlayer();
    KartInput::FixedUpdate();
}

void CarInput::InputPlayer() {
    const auto& mobile = InputManager::MobileInput;
    targetBrake = InputManager::brakeInput + mobile.brakeInput;
    isDriftBtnPress = InputManager::driftButton || mobile.driftButton;
    isHandBrake = false;

    const ControlType scheme = CurrentControlType();
    switch (scheme) {
        case ControlType::TiltAutoGas:
            // Steering is left at zero here because the automatic throttle block below calls
            // AutoPilot whenever steering is zero.
            if (_timeAutoGas > 0.0f)
                targetSteer = 0.0f;
            else
                AutoPilot();
            // Read after AutoPilot, which may have raised targetBrake, so its braking cuts the
            // throttle too.
            targetAccel = targetBrake != 0.0f ? 0.0f : 1.0f;
            break;
        case ControlType::Tilt:
            // With a gain of 2, a tilt reading of 0.3 steers 0.6 and 0.5 already reaches full
            // lock.
            targetSteer = engine::Mathf::Clamp(
                InputManager::steerInput + kTiltGain * engine::Input::acceleration().x, -1.0f,
                1.0f);
            targetAccel = InputManager::accelInput + mobile.accelInput;
            break;
        case ControlType::Button:
        default:
            targetSteer =
                engine::Mathf::Clamp(InputManager::steerInput + mobile.steerInput, -1.0f, 1.0f);
            targetAccel = InputManager::accelInput + mobile.accelInput;
            break;
    }

    if (_timeAutoGas > 0.0f) {
        targetAccel = 1.0f;
        _timeAutoGas -= step();
        // During the automatic throttle the route steers only while the player does not; any
        // steering input takes over at once.
        if (targetSteer == 0.0f) AutoPilot();
    }

    if (isDriftBtnPress) {
        _timeLastPressDriftCount = 0.0f;
        _timePressDriftCount += step();
        if (scheme == ControlType::Button) {
            targetAccel = 1.0f;
            AutoPilot();
        }
    } else {
        _timePressDriftCount = 0.0f;
        _timeLastPressDriftCount += step();
    }

    if (InputManager::itemButtonDown) PressItem();
}

float CarInput::AimPastTheEnd(float laneOffset, Vector3& aim) {
    const engine::Transform& saved = savedPoint->transform();
    // Adding the distance already run keeps the aim ahead of the bike. With 10 run and a
    // look-ahead of 15, the aim lies 25 beyond the waypoint, still 15 ahead. Callers must check
    // savedPoint first.
    const float past =
        Vector3::Project(RacerPosition() - saved.position(), saved.forward()).magnitude();
    const float speed = theKart ? theKart->velMag : 0.0f;
    tarGetPosition =
        saved.position() + saved.forward() * (deltaFocusDistance.Evaluate(speed) + past);
    aim = tarGetPosition + Vector3::Normalize(temp2) * laneOffset;
    return past;
}

void CarInput::SteerToward(const Vector3& aim) {
    targetDir = aim - RacerPosition();
    rightDot = Vector3::Dot(Vector3::Normalize(targetDir), BikeRight());
}

void CarInput::AutoPilot() {
    // The lane offset holds during the automatic throttle and then decays by a share of what is
    // left. At a 0.02 s step that is 0.4 % per step, so about 37 % remains after 5 s; it nears the
    // centre line without a jump.
    if (_timeAutoGas <= 0.0f)
        aiRightTarget = engine::Mathf::Lerp(aiRightTarget, 0.0f,
                                            engine::Mathf::Clamp01(step() / kLaneFadeSeconds));
    Vector3 aim;
    if (targetPoint) {
        aim = tarGetPosition + Vector3::Normalize(temp2) * (5.0f * aiRightTarget);
    } else {
        if (!savedPoint) return;
        AimPastTheEnd(5.0f * aiRightTarget + 2.0f, aim);
    }
    targetFocus = aim;
    SteerToward(aim);
    if (isDriftBtnPress && targetPoint && nextPoint)
        rightDot = RouteSteering::DampForDrift(rightDot, NextSegmentTurn());
    forwardDot = Vector3::Dot(Vector3::Normalize(targetDir), BikeForward());
    const float speed = theKart ? theKart->velMag : 0.0f;
    const auto decision =
        RouteSteering::Decide(rightDot, forwardDot, speed, steerAmount.Evaluate(speed));
    // Only ever raises the brake, so braking by the player stays in force when the route does not
    // ask for it.
    if (decision.brake) targetBrake = 1.0f;
    targetSteer = decision.targetSteer;
    // Rolling back the bike turns the other way: braking toward an aim behind would otherwise
    // back it away for good, facing the wrong way. Steering against the aim brings the nose
    // round, and the aim ahead lets the throttle take over.
    if (decision.brake && theKart && theKart->localBikeVelocity().z < 0.0f)
        targetSteer = -targetSteer;
}

void CarInput::InputAI() {
    Tressik* bike = theKart.get();
    if (targetPoint) {
        targetDir = tarGetPosition - RacerPosition();
    } else {
        if (!savedPoint) return;
        Vector3 aim;
        const float past = AimPastTheEnd(5.0f * aiRightTarget + 2.0f, aim);
        targetFocus = aim;
        targetDir = aim - RacerPosition();
        // GetNextTargetPoint stops updating this once there is no target. Counting down from 200
        // keeps the value falling as the bike rolls on: 30 past the waypoint gives 170.
        bike->distantWaypoint = 200.0f - past;
    }
    // Checked only after targetDir is refreshed, since EndGameDrift picks its steering side from
    // it.
    if (isEnd) {
        EndGameDrift();
        return;
    }
    const Vector3 toward = Vector3::Normalize(targetDir);
    rightDot = Vector3::Dot(toward, BikeRight());
    forwardDot = Vector3::Dot(toward, BikeForward());
    // The throttle eases off as the aim moves to the side but not below minAccel: with 0.5, a
    // forwardDot of 0.2 still gives 0.5.
    targetAccel = engine::Mathf::Clamp(forwardDot, minAccel, 1.0f);
    const auto decision = RouteSteering::Decide(rightDot, forwardDot, bike->velMag,
                                                steerAmount.Evaluate(bike->velMag));
    targetBrake = decision.brake ? 1.0f : 0.0f;
    targetSteer = decision.targetSteer;
    if (targetBrake > 0.0f) targetAccel = 0.0f;
}

void CarInput::OnRespawn() {
    KartInput::OnRespawn();
    Tressik* bike = theKart.get();
    WayPointController* route = _wayPointController.get();
    if (!bike || !savedPoint) return;
    const engine::Transform& saved = savedPoint->transform();
    Vector3 position = saved.position();
    Vector3 heading = saved.forward();
    // With a target left, the bike returns to its measured progress along the route instead of
    // going back to the last waypoint.
    if (targetPoint && route) {
        const RoutePoint point = route->GetRoutePoint(distanceTravel);
        position = point.Position;
        // Past the end of an open route the sample has no direction: keep the waypoint's.
        if (point.Direction != Vector3::zero()) heading = point.Direction;
    }
    position += Vector3::down() * kRespawnDepth;
    if (engine::Rigidbody* body = bike->bikeReferences.BikeRb.get())
        body->SetPosition(position);
    else
        transform().SetPosition(position);
    if (engine::Transform* rotator = bike->bikeReferences.Rotator.get())
        rotator->SetRotation(Quaternion::LookRotation(heading, Vector3::up()));
}

void CarInput::GetNextTargetPoint() {
    // The base method raises lapCount without telling anyone, so comparing before and after is
    // what triggers the event, at most once per call.
    const int lapsBefore = lapCount;
    KartInput::GetNextTargetPoint();
    if (lapCount > lapsBefore) lapAdded.Invoke(lapCount);
}

void CarInput::UpdateMinimapObj() {
    engine::GameObject* marker = minimapObj.get();
    if (!marker) return;
    marker->transform().SetPosition(tarGetPosition + Vector3::up() * kMarkerHeight);
    const engine::Transform* rotator = theKart ? theKart->bikeReferences.Rotator.get() : nullptr;
    // Only the yaw is taken, so the marker stays level when the bike leans or pitches.
    const float yaw = rotator ? rotator->eulerAngles().y : transform().eulerAngles().y;
    marker->transform().SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
}
