#pragma once

#include "game/race/drivers/kart_input.h"
#include "platform/math/animation_curve.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"

class CarPropManager;
class RagdollActivator;

// An opponent's driver: follows the route in its own lane, brakes for bends it takes too
// fast, swerves from what its sensor sees, and scales its top speed by how far it is ahead
// of or behind the player.
class AIController : public Ferrowin::KartInput {
public:
    bool useSensor = true;
    engine::LayerMask layerMask;
    engine::WeakRef<engine::Transform> midSensor;
    float sensorLength = 5.0f;
    float sensorRadius = 0.1f;
    bool avoiding = false;
    float timeDelayCanSteer = 3.0f;
    float sensorLengthRuntime = 0.0f;
    engine::RaycastHit hit;
    float avoidMutiplier = 0.0f;
    engine::Vector3 formKartToPoint;
    float rightCheck = 0.0f;
    engine::WeakRef<Ferrowin::KartInput> player;
    float deltaDistance = 0.0f;
    float distancePerPoint = 25.0f;
    bool isWaitPlayer = false;
    float aiSpeedScaleDelta = 0.1f;
    engine::AnimationCurve distancePerPointCurve{{20.0f, 15.0f, 0.0f, 0.0f},
                                                 {30.0f, 20.0f, 0.0f, 0.0f}};
    engine::WeakRef<CarPropManager> propManager;
    // Looked up once found: the search through the racer's components is paid every step.
    engine::WeakRef<RagdollActivator> ragdoll_;

    void StartGame(WayPointController* wayPointController, float _targetLane,
                   Ferrowin::KartInput* _player) override;
    void FixedUpdate() override;
    void OnRespawn() override;
    void BurnOut();

    // The sideways offset of the lane from the route line.
    float LaneOffset() const { return 5.0f * aiRightTarget + 2.0f; }
    // Steering and speed toward the focus point, given the bike's heading frame and speed.
    void Decide(float speed);
    // The avoidance steer for a sensor hit `side` (> 0 on the bike's right).
    static float AvoidSteer(float side) { return side > 0.0f ? -0.5f : 0.5f; }
    void ApplyRubberBand();

private:
    // `aim`: the unit direction toward the focus point, as Decide worked it out, and
    // `aimDistance` the distance there.
    void Sense(float speed, const engine::Vector3& aim, float aimDistance);

    // The bike's right as Decide read it this step, for the drift check and the sensor.
    engine::Vector3 headingRight_;
    bool headingRightKept_ = false;
};
