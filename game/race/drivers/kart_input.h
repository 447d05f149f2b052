#pragma once

#include "game/race/route/route_math.h"
#include "platform/math/animation_curve.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class Tressik;
class WayPointController;

namespace engine {
class GameObject;
}

namespace Ferrowin {

class BasicWaypoint;
class ItemCaster;

// The driver base of every racer: pushes its throttle, brake and steering targets into the
// bike each physics step and keeps the racer's place on the route, laps, distance, stuck
// respawn, bike stats and end-of-race show. Concrete drivers fill the targets.
class KartInput : public engine::Component {
public:
    engine::WeakRef<Tressik> theKart;
    engine::WeakRef<ItemCaster> caster;
    float targetAccel = 0.0f;
    float targetBrake = 0.0f;
    float targetSteer = 0.0f;
    bool drifting = false;
    bool boosting = false;
    engine::WeakRef<WayPointController> _wayPointController;
    bool isStart = false;
    engine::WeakRef<engine::GameObject> minimapObj;
    bool isHandBrake = false;
    bool isRace = false;
    float _timeAutoGas = 3.0f;
    int _carIndex = 0;
    float scaleSpeed = 1.0f;
    float endSpeed = 1.0f;
    int animCompleteIndex = 1;
    engine::Vector3 targetFocus;
    float driftStartThreshold = 1.0f;
    float driftEndThreshold = 0.2f;
    float driftSpeedMultiplier = 0.02f;
    float driftSpeedMultiplierCap = 2.0f;
    bool isEnd = false;
    float timeEndCount = 0.25f;
    float aiRightTarget = 0.0f;
    float timeIdleCount = 0.0f;
    float timeIdleMax = 4.0f;
    float maxSpeedBase = 30.0f;
    float accelerationBase = 1.0f;
    engine::Vector3 tarGetPosition;  // spelling kept (GLOSSARY)
    float distanceTravel = 0.0f;
    engine::AnimationCurve steerAmount;         // steering gain by speed
    engine::AnimationCurve deltaFocusDistance;  // look-ahead distance by speed
    float minAccel = 0.5f;
    float forwardDot = 0.0f;
    float rightDot = 0.0f;
    engine::Vector3 targetDir;
    engine::Vector3 temp2;
    float temp1 = 0.0f;
    float dist = 0.0f;
    float distance = 0.0f;
    engine::WeakRef<BasicWaypoint> targetPoint;
    engine::WeakRef<BasicWaypoint> savedPoint;
    engine::WeakRef<BasicWaypoint> nextPoint;
    int lapCount = 1;
    float totalDistance = 0.0f;
    bool useWheelieAnim = false;
    // Carried for the tables; nothing reads them.
    float handlingBase = 1.0f;
    float boostMaxAmountBase = 1.0f;
    float maxBrake = 0.2f;
    float distanceAdvanceFactor = 0.05f;

    // Finds the bike and the item caster on the same object.
    void Awake() override;
    // The physics step: targets into the bike, minimap marker, stuck check.
    void FixedUpdate() override;

    virtual void UpdateMinimapObj();
    virtual void StartGame(WayPointController* wayPointController, float _targetLane,
                           KartInput* _player);
    virtual void OnRespawn();
    virtual void GetNextTargetPoint();
    virtual void SetCarStats(float _speed, float _accel, float _handling, float _nitro,
                             float _speedMultiplier);
    virtual void SetCarStatsRealTime(float scaleValue);
    virtual void FakeSpeed(float scaleValue);
    virtual void DriftFunction();

    void SetTimeAutoGas(float time) { _timeAutoGas = time; }
    void PressItem();
    void UpdateDistanceTravel();
    void StartRace();
    void CheckStuck();
    void EndGameAction();
    void EndGameDrift();

protected:
    // The racer's place, and the bike's heading frame (the root's when the bike has none).
    engine::Vector3 RacerPosition() const;
    engine::Quaternion BikeRotation() const;
    engine::Vector3 BikeRight() const;
    engine::Vector3 BikeForward() const;
    // The right component of the road's next segment (target to next waypoint) in the
    // bike's heading frame; 0 without both waypoints.
    float NextSegmentTurn() const;
    float NextSegmentTurn(const engine::Vector3& bikeRight) const;
    bool BikeFinished() const;
    float step() const;
    // DriftFunction for a driver that read the bike's heading frame this step already.
    void DriftWithBikeRight(const engine::Vector3& bikeRight);

private:
    void Drift(const engine::Vector3* bikeRight);

    // Where the target waypoint was last found in the route's list: it moves on one at a time.
    size_t targetIndex_ = 0;
    // Where the route found this racer's last look-ahead sample; the next is close by.
    RouteCursor routeCursor_;
};

}  // namespace Ferrowin
