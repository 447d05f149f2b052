/*
 * Handles and animates the bike once per frame, after the ground has been sensed. Steering yaws
 * the rotator, which carries the heading, while the handlebar, lean and wheelie transforms each
 * get a pose of their own. The rules classes work out the numbers; the code here keeps the
 * smoothed values between frames and writes the transforms. Speed and drive flags come from the
 * last physics step. Slip is computed last and becomes the opacity of the skid marks.
 */
#include "game/bike/bike_handling_rules.h"
#include "game/bike/bike_tyre_rules.h"
#include "game/bike/bike_wheelie_rules.h"
#include "game/bike/tressik.h"
#include "platform/math/mathf.h"

using engine::Quaternion;
using engine::Space;
using engine::Vector3;

// The steering lock is worked out first because both angles below depend on it. It is written into
// bikeSettings.maxTurnAngle every frame, so a value set there from outside lasts only until the
// next call.
void Tressik::SteerAndTurn(float dt) {
    const float vz = localBikeVelocity_.z;
    const float input = CurrentSteerInput_;
    bikeSettings.maxTurnAngle =
        BikeHandlingRules::SteeringLock(vz, bikeSettings.maxSpeed, bikeCurves);

    currentSteerAngle_ = BikeHandlingRules::SteerAngle(bikeSettings.maxTurnAngle, vz,
                                                       bikeSettings.maxSpeed, bikeCurves);
    // This angle is for the handlebar alone; the heading turns by currentSteerAngle_.
    const float shown = BikeHandlingRules::ShownSteerAngle(currentSteerAngle_,
                                                           bikeSettings.maxTurnAngle, isHandBrake);
    engine::Transform& steering = *parts_.BikeSteering;
    // The handlebar follows the raw input and covers a share of the remaining turn each frame: a
    // speed of 10 at dt 0.02 covers 0.2 of it.
    steering.SetLocalRotation(Quaternion::Slerp(steering.localRotation(),
                                                Quaternion::EulerY(shown * input),
                                                dt * bikeSettings.steeringAnimationSpeed));

    // The heading uses this smoothed input in place of the raw one, on the ground and in the air.
    steerSmoother_ = BikeHandlingRules::SmoothSteerInput(steerSmoother_, input, bikeSettings, dt);
    const float yaw = bikeIsGrounded
                          ? BikeHandlingRules::GroundYawDegrees(steerSmoother_, currentSteerAngle_,
                                                                vz, wheelbase_, isHandBrake,
                                                                bikeSettings.driftTurnFactor, dt)
                          : BikeHandlingRules::AirYawDegrees(steerSmoother_, bikeSettings, dt);
    // Turning about projectedBikeUp_ keeps the yaw in the plane the bike rides on. In the air
    // CombineSurface has set that axis to world up, so the bike then yaws level.
    if (yaw != 0.0f) parts_.Rotator->Rotate(projectedBikeUp_, yaw, Space::World);
}

void Tressik::Lean(float dt) {
    const float input = CurrentSteerInput_;
    // Leaving here freezes the smoother, the lean angle and the pose as they were, so the lean
    // carries on from the same place later.
    if (!BikeHandlingRules::LeanRuns(input, bikeIsGrounded, bikeSettings.canLeanInAir)) return;
    leanSmoother_ = BikeHandlingRules::NextLeanSmoother(leanSmoother_, input, dt);
    // This is the angle aimed for and the pose below trails it. The lean factor in FixedUpdate
    // reads this angle, while ApplySuspension reads the pose.
    currentLeanAngle_ =
        BikeHandlingRules::LeanAngle(leanSmoother_, localSpeed_, bikeSettings, bikeCurves);
    engine::Transform& lean = *parts_.LeanTransform;
    lean.SetLocalRotation(Quaternion::Slerp(lean.localRotation(),
                                            Quaternion::EulerZ(currentLeanAngle_),
                                            dt * bikeSettings.leaningAnimationSpeed));
}

void Tressik::Wheelie(float dt) {
    // The new state feeds the pitch below, and CombineSurface reads it in the next frame to choose
    // the wheelie axes.
    isDoingWheelie = BikeWheelieRules::NextWheelieState(isDoingWheelie, isWheelie,
                                                        rearWheelIsGrounded, frontWheelIsGrounded);
    engine::Transform& wheelie = *parts_.WheelieTransform;
    // The current pitch is read back from the transform, not kept in a field, so a change made to
    // that pose elsewhere is picked up here.
    const float pitch = BikeWheelieRules::NextWheeliePitch(
        wheelieAngles_(wheelie.localRotation()).x, isDoingWheelie, isWheelie,
        bikeSettings.maxWheelieAngle, bikeSettings.wheelieAnimationSpeed, dt);
    RotationMemo::SetLocalRotationWhenMoved(wheelie, wheelieTarget_(pitch));
}

namespace {

// A turn about the wheel's own centre: the centre stays put, so only the rotation is set (a
// round trip of the position through the parent's inverse would cost a matrix inverse and
// nudge the centre by its rounding).
void SpinWheel(engine::Transform& wheel, const engine::Transform& parent, float degrees) {
    // The axis is the parent's right, so the wheel rolls about its axle however the bike is
    // steered or leaned.
    wheel.SetRotation(Quaternion::AngleAxis(degrees, parent.right()) * wheel.rotation());
    // Must follow the turn above, since it reads the local rotation that turn has just produced.
    wheel.SetLocalRotation(BikeTyreRules::PitchOnly(wheel.localRotation()));
}

}  // namespace

// The front spin depends on speed and the brake only; the rear also takes the hand brake, the
// burnout flag and the top speed.
void Tressik::SpinTyres(float dt) {
    const BikeParts& refs = parts_;
    const float vz = localBikeVelocity_.z;
    SpinWheel(*refs.FrontWheel, *refs.FrontWheelParent,
              BikeTyreRules::FrontSpinDegrees(vz, bikeGeometry.FrontWheelRadius, dt,
                                              drive_.isApplyingBrake));
    SpinWheel(*refs.RearWheel, *refs.RearWheelParent,
              BikeTyreRules::RearSpinDegrees(vz, bikeGeometry.RearWheelRadius,
                                             bikeSettings.maxSpeed, dt, drive_.isApplyingBrake,
                                             drive_.isApplyingHandBrake, drive_.isDoingBurnout));
}

// Forward slip comes from the drive flags alone, sideways slip from how fast each wheel's mount
// moves across its rolling direction. The two are then joined per wheel.
void Tressik::ComputeSlips() {
    const BikeParts& refs = parts_;
    const WheelSlips forward = BikeTyreRules::ForwardSlips(
        drive_.isApplyingBrake, drive_.isApplyingHandBrake, drive_.isDoingBurnout);
    forwardSlip_frontWheel_ = forward.front;
    forwardSlip_rearWheel_ = forward.rear;

    const auto lateralSpeed = [&](const engine::Transform& parent) {
        // The position first: it brings the pose above up to date, so the rotation comes cheap.
        const Vector3 position = parent.position();
        // The wheel's right is flattened into the bike's plane first, so a leaning wheel doesn't
        // count motion along the bike's up as sliding.
        const Vector3 axis =
            Vector3::Normalize(Vector3::ProjectOnPlane(parent.right(), projectedBikeUp_));
        // The velocity at a point includes the body's rotation, so the two wheels can slip by
        // different amounts in a turn.
        return Vector3::Dot(axis, refs.BikeRb->GetPointVelocity(position));
    };
    sideSlip_frontWheel_ =
        BikeTyreRules::SideSlip(lateralSpeed(*refs.FrontWheelParent), bikeSettings.maxSpeed);
    sideSlip_rearWheel_ =
        BikeTyreRules::SideSlip(lateralSpeed(*refs.RearWheelParent), bikeSettings.maxSpeed);

    const float speed = localSpeed_;
    // The burnout flag goes to the rear wheel only; the front passes a plain false.
    TotalSlip_frontWheel_ =
        BikeTyreRules::TotalSlip(forwardSlip_frontWheel_, sideSlip_frontWheel_, speed, false);
    TotalSlip_rearWheel_ = BikeTyreRules::TotalSlip(forwardSlip_rearWheel_, sideSlip_rearWheel_,
                                                    speed, drive_.isDoingBurnout);
}

// Each returned index goes back in as the previous section on the next frame, which is what links
// the sections into a strip. Marks are optional: without them the indices stay as they are.
void Tressik::FeedSkidmarks() {
    Quendal::Skidmarks* marks = parts_.skidmarks;
    if (!marks) return;
    // Off the ground the index falls back to -1, so a landing starts a new strip and no mark is
    // drawn across the jump.
    skidmarkIndexFront_ = frontWheelIsGrounded
                              ? marks->AddSkidMark(frontWheelHit_.point, groundNormal_front_,
                                                   TotalSlip_frontWheel_, skidmarkIndexFront_)
                              : -1;
    skidmarkIndexRear_ = rearWheelIsGrounded
                             ? marks->AddSkidMark(rearWheelHit_.point, groundNormal_rear_,
                                                  TotalSlip_rearWheel_, skidmarkIndexRear_)
                             : -1;
}
