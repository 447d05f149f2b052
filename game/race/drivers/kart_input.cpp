/*
 * Holds what the drivers share: following the waypoint chain, measuring progress, passing targets
 * to the bike, and handling a stuck bike or the finish. A driver's physics step calls
 * GetNextTargetPoint, then UpdateDistanceTravel, fills the targets and ends with
 * KartInput::FixedUpdate. That last call also runs the stuck check, which may respawn the bike or
 * start its ending. The ending begins only when the bike has finished and no waypoint is left.
 */
#include "game/race/drivers/kart_input.h"

#include <algorithm>

#include "game/bike/item_caster.h"
#include "game/bike/tressik.h"
#include "game/race/drivers/kart_input_rules.h"
#include "game/race/route/basic_waypoint.h"
#include "game/race/route/way_point_controller.h"
#include "platform/core/random.h"
#include "platform/loop/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::Vector3;

namespace Ferrowin {

void KartInput::Awake() {
    theKart = GetComponent<Tressik>();
    caster = GetComponent<ItemCaster>();
}

float KartInput::step() const {
    return engine::Time::deltaTime();
}

Vector3 KartInput::RacerPosition() const {
    return transform().position();
}

engine::Quaternion KartInput::BikeRotation() const {
    const Tressik* bike = theKart.get();
    // The visible heading is on the Rotator; this component's own transform serves only when there
    // is none.
    const engine::Transform* rotator = bike ? bike->bikeReferences.Rotator.get() : nullptr;
    return rotator ? rotator->rotation() : transform().rotation();
}

Vector3 KartInput::BikeRight() const {
    return BikeRotation() * Vector3::right();
}

Vector3 KartInput::BikeForward() const {
    return BikeRotation() * Vector3::forward();
}

float KartInput::NextSegmentTurn() const {
    return NextSegmentTurn(BikeRight());
}

float KartInput::NextSegmentTurn(const Vector3& bikeRight) const {
    const BasicWaypoint* from = targetPoint.get();
    const BasicWaypoint* to = nextPoint.get();
    if (!from || !to) return 0.0f;
    const Vector3 along =
        Vector3::Normalize(to->transform().position() - from->transform().position());
    // Both vectors have length one, so the result is the sine of the turn on flat ground: 0
    // straight on, 0.5 for 30 degrees to the right, negative to the left.
    return Vector3::Dot(along, bikeRight);
}

bool KartInput::BikeFinished() const {
    return theKart && theKart->finish;
}

void KartInput::FixedUpdate() {
    if (Tressik* bike = theKart.get()) {
        bike->SetAccel(targetAccel);
        bike->SetBrake(targetBrake);
        bike->SetSteer(targetSteer);
        bike->isHandBrake = isHandBrake;
        bike->isWheelie = useWheelieAnim;
    }
    UpdateMinimapObj();
    CheckStuck();
}

void KartInput::UpdateMinimapObj() {
    if (minimapObj) minimapObj->transform().SetPosition(tarGetPosition);
}

void KartInput::StartGame(WayPointController* wayPointController, float _targetLane,
                          KartInput* /*_player*/) {
    _wayPointController = wayPointController;
    BasicWaypoint* first = wayPointController ? wayPointController->firstWayPoint.get() : nullptr;
    targetPoint = first;
    savedPoint = first;
    if (first && first->nextPoint) nextPoint = first->nextPoint;
    isStart = false;
    if (engine::GameObject* marker = minimapObj.get()) {
        // Detached from its parent because the marker is placed in world space at the aim, not
        // carried along with the bike.
        marker->transform().SetParent(nullptr);
        marker->SetActive(false);
    }
    // Chooses the ending by its remainder with 3: 0 and 3 both give ending 0, so that one comes up
    // twice as often as the others. CarInput replaces the draw.
    _carIndex = engine::GlobalRandom().Range(0, 4);
    aiRightTarget = _targetLane * 0.3f;
}

void KartInput::StartRace() {
    isStart = true;
    if (minimapObj) minimapObj->SetActive(true);
    useWheelieAnim = false;
    if (theKart) theKart->isWheelie = false;
}

void KartInput::OnRespawn() {
    if (!theKart) return;
    if (engine::Rigidbody* body = theKart->bikeReferences.BikeRb.get())
        body->SetVelocity(Vector3::zero());
}

void KartInput::GetNextTargetPoint() {
    const BasicWaypoint* point = targetPoint.get();
    if (!point) return;
    const Vector3 racer = RacerPosition();
    Vector3 target = point->transform().position();
    dist = Vector3::Distance(racer, target);
    if (dist <= point->radius) {
        savedPoint = targetPoint;
        targetPoint = targetPoint->nextPoint;
        // A lap counts on reaching the last waypoint, when the target wraps to order 0 or runs
        // out. On a loop of orders 0 to 9, reaching 9 makes 0 the target and adds the lap. When
        // the chain runs out, the early return above keeps it from counting again.
        if ((!targetPoint || targetPoint->order == 0) && !BikeFinished()) ++lapCount;
        // At the end of the chain nextPoint keeps its old value, so it can be set while
        // targetPoint is empty.
        if (targetPoint && targetPoint->nextPoint) nextPoint = targetPoint->nextPoint;
        point = targetPoint.get();
        if (!point) return;
        target = point->transform().position();
        distance = Vector3::Distance(target, racer);
    } else {
        // The same target is as far either way round: the differences only change sign.
        distance = dist;
    }
    if (Tressik* bike = theKart.get()) {
        bike->waypointOrder = point->order;
        bike->distantWaypoint = distance;
    }
}

void KartInput::UpdateDistanceTravel() {
    WayPointController* route = _wayPointController.get();
    const BasicWaypoint* point = targetPoint.get();
    if (!point || !route) return;
    const auto& waypoints = route->Waypoints;
    // The remembered index spares a search on every step. It is checked against the target itself,
    // so a new target or another route leads to a new search.
    if (targetIndex_ >= waypoints.size() || waypoints[targetIndex_].get() != point) {
        const auto it = std::find(waypoints.begin(), waypoints.end(), targetPoint);
        if (it == waypoints.end()) return;
        targetIndex_ = static_cast<size_t>(it - waypoints.begin());
    }
    const size_t i = targetIndex_;
    if (i >= route->Distances.size()) return;
    // Progress is the waypoint's distance along the route less the straight line still to go. At
    // 120 with 15 left it is 105; on lap 2 of an 800 long route the total is 905.
    distanceTravel = route->Distances[i] - distance;
    totalDistance = distanceTravel + route->Length * static_cast<float>(lapCount - 1);
    const Tressik* bike = theKart.get();
    const float speed = bike ? bike->velMag : 0.0f;
    tarGetPosition = route->GetRoutePosition(distanceTravel + deltaFocusDistance.Evaluate(speed),
                                             temp1, temp2, routeCursor_);
}

void KartInput::SetCarStats(float _speed, float _accel, float /*_handling*/, float /*_nitro*/,
                            float _speedMultiplier) {
    maxSpeedBase = KartInputRules::MaxSpeedBase(_speed, _speedMultiplier);
    accelerationBase = KartInputRules::AccelerationBase(_accel);
    SetCarStatsRealTime(1.0f);
}

void KartInput::SetCarStatsRealTime(float scaleValue) {
    if (!theKart) return;
    // Scales from the base values, not the current ones, so repeated calls do not build up: with a
    // base of 50, 0.8 gives 40 and a later 1.0 gives 50 again.
    theKart->bikeSettings.maxSpeed = maxSpeedBase * scaleValue;
    theKart->bikeSettings.acceleration = accelerationBase * scaleValue;
}

void KartInput::FakeSpeed(float scaleValue) {
    // Writes the same maxSpeed as SetCarStatsRealTime, so whichever ran last decides; acceleration
    // is left alone.
    if (theKart) theKart->bikeSettings.maxSpeed = scaleSpeed * maxSpeedBase * scaleValue;
}

void KartInput::PressItem() {
    if (caster) caster->Cast();
}

void KartInput::CheckStuck() {
    Tressik* bike = theKart.get();
    if (!bike) return;
    // A finished bike never respawns from here, however slow it gets while its ending plays.
    if (bike->finish) {
        EndGameAction();
        return;
    }
    const BasicWaypoint* saved = savedPoint.get();
    const bool fellOff =
        saved && KartInputRules::FellOff(RacerPosition().y, saved->transform().position().y);
    const bool stuck =
        KartInputRules::IsStuck(bike->velMag, targetAccel, bike->isDoingBurnout(), fellOff);
    // The step's length counts only while stuck.
    const float dt = stuck ? step() : 0.0f;
    // OnRespawn is virtual, so for the player this also moves the bike back onto the route.
    if (KartInputRules::AdvanceStuckTime(stuck, dt, timeIdleCount, timeIdleMax)) OnRespawn();
}

void KartInput::EndGameAction() {
    if (isEnd || targetPoint) return;
    timeEndCount -= step();
    if (timeEndCount >= 0.0f) return;
    isEnd = true;
    animCompleteIndex = _carIndex % 3;
    rightDot = Vector3::Dot(Vector3::Normalize(targetDir), BikeRight());
    targetSteer = rightDot >= 0.0f ? 1.0f : -1.0f;
    const engine::Rigidbody* body = theKart ? theKart->bikeReferences.BikeRb.get() : nullptr;
    // Fixed once from the speed at this moment; EndGameDrift then slows the bike by this same
    // value on every step.
    endSpeed = KartInputRules::CoastDeceleration(body ? body->velocity() : Vector3::zero());
}

void KartInput::EndGameDrift() {
    // Full throttle against full brake. targetSteer is not touched, so the lock EndGameAction
    // chose stays on.
    if (animCompleteIndex == 0) {
        targetAccel = 1.0f;
        targetBrake = 1.0f;
        drifting = true;
        return;
    }
    if (animCompleteIndex == 1) useWheelieAnim = true;
    drifting = true;
    rightDot = Vector3::Dot(Vector3::Normalize(targetDir), BikeRight());
    targetAccel = 0.0f;
    targetBrake = 0.0f;
    targetSteer = rightDot >= 0.0f ? 1.0f : -1.0f;
    engine::Rigidbody* body = theKart ? theKart->bikeReferences.BikeRb.get() : nullptr;
    if (body) body->SetVelocity(KartInputRules::Coast(body->velocity(), endSpeed, step()));
}

void KartInput::DriftFunction() {
    Drift(nullptr);
}

void KartInput::DriftWithBikeRight(const Vector3& bikeRight) {
    Drift(&bikeRight);
}

void KartInput::Drift(const Vector3* bikeRight) {
    const Tressik* bike = theKart.get();
    const engine::Rigidbody* body = bike ? bike->bikeReferences.BikeRb.get() : nullptr;
    if (!body || !bike->bikeReferences.Rotator || !targetPoint || !nextPoint) return;
    const float speed = body->velocity().magnitude();
    const Vector3 right = bikeRight ? *bikeRight : BikeRight();
    // The lateral pull adds the turn of the next segment to the sideways offset of the aim, so a
    // bend ahead or an aim off to one side can each start a drift.
    const float lateral =
        NextSegmentTurn(right) + Vector3::Dot(targetFocus - RacerPosition(), right);
    const float m = engine::Mathf::Abs(lateral) *
                    engine::Mathf::Min(driftSpeedMultiplier * speed, driftSpeedMultiplierCap);
    // Two thresholds keep the drift from flickering. If it starts above 6 and ends below 3, a
    // value of 4 keeps a running drift going but does not start one.
    if (drifting) {
        if (m < driftEndThreshold) drifting = false;
    } else if (m > driftStartThreshold) {
        drifting = true;
    }
}

}  // namespace Ferrowin
