#pragma once

#include <string>

#include "game/bike/bike_drive_rules.h"
#include "game/bike/bike_records.h"
#include "game/bike/bike_references.h"
#include "game/bike/bike_suspension_rules.h"
#include "game/bike/rotation_memo.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"

// The bike controller every racer runs on. A driver pushes throttle, brake and steering in
// each physics step; the controller senses the ground with one ray per wheel each frame,
// turns, leans and animates the bike, and applies its own gravity, suspension, grip and
// drive as mass-independent accelerations each step.
class Tressik : public engine::Component {
public:
    // Set by the template.
    BikeReferences bikeReferences;
    BikeGeometry bikeGeometry;
    BikeSuspension bikeSuspension;
    BikeSettings bikeSettings;
    BikeCurves bikeCurves;
    BikeEvents bikeEvents;
    engine::LayerMask layerMask;   // what the wheels stand on
    engine::LayerMask fenceLayer;  // what pushes a wheel off

    // Control flags and fields written by drivers and the race.
    bool isHandBrake = false;
    bool isAccelerating = false;
    bool isReversing = false;
    bool isWheelie = false;
    bool CanAccelerate = true;
    bool finish = false;
    int waypointOrder = 0;
    float distantWaypoint = 0.0f;

    // State read by others.
    bool bikeIsGrounded = false;
    bool frontWheelIsGrounded = false;
    bool rearWheelIsGrounded = false;
    bool isDoingWheelie = false;
    float projectedForwardOffsetAngle = 0.0f;
    float speedRatio = 0.0f;
    float velMag = 0.0f;
    float currentleanFactor = 0.0f;
    float skidIntensity = 0.0f;

    void SetAccel(float accel) { isAccelerating = accel > 0.0f; }
    // Brakes while rolling forward, reverses when slow, burns out with the throttle.
    void SetBrake(float brake) { isReversing = brake > 0.0f; }
    void SetSteer(float steer);
    void SetWheelie(bool wheelie) { isWheelie = wheelie; }
    // Takes `factor` of the body's velocity along the bike's up away.
    void reduceSurfaceNormalDownVelocity(float factor);
    static engine::Vector3 RotateVector(const engine::Vector3& v, const engine::Vector3& axis,
                                        float degrees);
    void MessageLog(const std::string& _message, bool isDebugAI) const;
    static engine::Vector3 GetSignedLocalEulerAngles(const engine::Transform& transform);
    // 0..360 to (-180, 180].
    static float NormalizeAngle(float angle);

    const engine::Vector3& localBikeVelocity() const { return localBikeVelocity_; }
    float CurrentSteerInput() const { return CurrentSteerInput_; }
    float currentLeanAngle() const { return currentLeanAngle_; }
    bool isApplyingBrake() const { return drive_.isApplyingBrake; }
    bool isApplyingHandBrake() const { return drive_.isApplyingHandBrake; }
    bool isDoingBurnout() const { return drive_.isDoingBurnout; }
    float compression_Total() const { return compression_.total; }
    float wheelbase() const { return wheelbase_; }
    float maxFrontRaycastDistance() const { return maxFrontRaycastDistance_; }
    float maxRearRaycastDistance() const { return maxRearRaycastDistance_; }
    const engine::Vector3& groundNormal() const { return groundNormal_; }
    bool bikeSnappedToGround() const { return bikeSnappedToGround_; }
    float TotalSlip_frontWheel() const { return TotalSlip_frontWheel_; }
    float TotalSlip_rearWheel() const { return TotalSlip_rearWheel_; }
    int skidmarkIndexFront() const { return skidmarkIndexFront_; }
    int skidmarkIndexRear() const { return skidmarkIndexRear_; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct WheelSensing {
        engine::Transform& parent;
        engine::Transform& wheel;
        float radius;
        float angleCos;  // of the ray's angle
        float rayLength;
    };
    // A template without a required reference is a fault: log it and stop the bike instead
    // of running into the missing object.
    bool ReferencesComplete();
    // Kept out of the step's way: the bike's parts are there nearly always.
    [[gnu::noinline, gnu::cold]] void StopForMissingReference();
    bool StartUp();
    // Started and still complete; a bike enabled again after a fault starts up then.
    bool Ready();

    // Ground sensing, each frame.
    void SenseWheel(const WheelSensing& wheel, bool& grounded, engine::RaycastHit& hit,
                    engine::Vector3& normal);
    void CombineSurface();
    void AlignRotator(float dt);

    // Handling and visuals, each frame after the sensing.
    void SteerAndTurn(float dt);
    void Lean(float dt);
    void Wheelie(float dt);
    void SpinTyres(float dt);
    void ComputeSlips();
    void FeedSkidmarks();

    // The physics step.
    void ApplySuspension(float step);
    void ApplyGrip(float step);
    void ApplyDrive(float step);
    void ApplyBurnout(float step);
    engine::Vector3 ForwardOnGround() const;

    bool ready_ = false;
    BikeParts parts_;  // looked up by each step's check
    float maxFrontRaycastDistance_ = 0.0f;
    float maxRearRaycastDistance_ = 0.0f;
    float wheelbase_ = 0.0f;
    SuspensionCompression compression_;
    engine::Vector3 groundNormal_ = engine::Vector3::up();
    engine::Vector3 groundNormal_front_ = engine::Vector3::up();
    engine::Vector3 groundNormal_rear_ = engine::Vector3::up();
    engine::RaycastHit frontWheelHit_;
    engine::RaycastHit rearWheelHit_;
    engine::Vector3 projectedBikeForward_ = engine::Vector3::forward();
    engine::Vector3 projectedBikeUp_ = engine::Vector3::up();
    bool wasGrounded_ = false;
    bool bikeSnappedToGround_ = false;
    engine::Vector3 localBikeVelocity_;
    float localSpeed_ = 0.0f;  // its magnitude, read by the frame's handling and the step
    float CurrentSteerInput_ = 0.0f;
    DriveFlags drive_;

    float currentSteerAngle_ = 0.0f;
    float steerSmoother_ = 0.0f;
    float leanSmoother_ = 0.0f;
    float currentLeanAngle_ = 0.0f;
    float forwardSlip_frontWheel_ = 0.0f;
    float forwardSlip_rearWheel_ = 0.0f;
    float sideSlip_frontWheel_ = 0.0f;
    float sideSlip_rearWheel_ = 0.0f;
    float TotalSlip_frontWheel_ = 0.0f;
    float TotalSlip_rearWheel_ = 0.0f;
    int skidmarkIndexFront_ = -1;
    int skidmarkIndexRear_ = -1;

    // The wheelie pose rests level for long stretches; the lean holds while riding straight.
    RotationMemo::PitchRotation wheelieTarget_;
    RotationMemo::RollOf leanRoll_;
    RotationMemo::EulerAnglesOf wheelieAngles_;
    // The heading offset and the wheel angles are set once, at start.
    RotationMemo::HalfTurnOf forwardOffsetTurn_;
    WheelAngleCosinesOf wheelAngleCos_;
};
