/*
 * Turns the contacts of the last frame and the velocity read at the start of the step into
 * accelerations on the body. Suspension pushes the bike off the ground, grip works against
 * sideways motion, and drive or rolling resistance acts along the ground. A burnout can then brake
 * the bike or take over its velocity. The drive flags are shared by the last three, and the
 * compression found here also sets how fast AlignRotator turns in the next frame.
 */
#include "game/bike/tressik.h"
#include "platform/math/mathf.h"

using engine::ForceMode;
using engine::Vector3;
using engine::Mathf::Abs;

void Tressik::ApplySuspension(float step) {
    const BikeParts& refs = parts_;
    auto& body = *refs.BikeRb;
    // Worked out before the grounded check below, so the compression is refreshed in the air too;
    // AlignRotator reads it every frame.
    compression_ = BikeSuspensionRules::Compress({frontWheelIsGrounded, frontWheelHit_.distance},
                                                 {rearWheelIsGrounded, rearWheelHit_.distance},
                                                 maxFrontRaycastDistance_, maxRearRaycastDistance_,
                                                 wheelAngleCos_(bikeGeometry), bikeSuspension);

    // With only the front wheel down the base stays world up; the rear wheel alone gives its own
    // hit normal.
    Vector3 base = Vector3::up();
    if (frontWheelIsGrounded && rearWheelIsGrounded)
        base = groundNormal_;
    else if (rearWheelIsGrounded)
        base = rearWheelHit_.normal;
    const Vector3 forwardLine =
        Vector3::Normalize(refs.FrontWheelParent->position() - refs.RearWheelParent->position());
    // World up, or down when the heading frame is upside down against the body.
    const Vector3 referenceUp =
        Vector3::Normalize(Vector3::up() * Vector3::Dot(refs.Rotator->up(), transform().up()));
    const Vector3 side = Vector3::Normalize(Vector3::Cross(forwardLine, referenceUp));
    // Taking out the sideways part keeps the spring from pushing the bike across a slope. Heading
    // along z on ground with normal (0.6, 0.8, 0), the side is along x, so the direction becomes
    // (0, 1, 0).
    const Vector3 direction = Vector3::Normalize(Vector3::ProjectOnPlane(base, side));
    const float along = Vector3::Dot(direction, body.velocity());
    const Vector3 force = direction * BikeSuspensionRules::SpringAcceleration(
                                          along, compression_.total, bikeSuspension, step);

    if (!bikeIsGrounded) return;
    // A snap lifts the body along the bike's up and then takes away 80% of its speed on that axis.
    // The spring force was computed above, so it still reflects the speed before the snap.
    if (BikeSuspensionRules::TakeGroundSnap(compression_.forSnap, bikeSuspension.MaxCompression,
                                            bikeSnappedToGround_)) {
        body.MovePosition(body.position() + projectedBikeUp_ * compression_.snapDistance);
        reduceSurfaceNormalDownVelocity(0.8f);
    }
    // The spring weakens as the bike leans: upright it acts in full, at a roll of 60 degrees by
    // half. A roll given as 330 counts the same as -30.
    const float roll = leanRoll_(refs.LeanTransform->localRotation());
    body.AddForce(force * engine::Mathf::Cos(Abs(roll) * engine::Mathf::Deg2Rad),
                  ForceMode::Acceleration);
}

void Tressik::ApplyGrip(float step) {
    // No sideways grip in the air, nor while a burnout is swinging the bike round.
    if (!bikeIsGrounded || drive_.isBournoutRotating) return;
    const float a = BikeDriveRules::GripAcceleration(localBikeVelocity_.x, isHandBrake,
                                                     bikeSettings, bikeCurves, step);
    parts_.BikeRb->AddForceAtPosition(parts_.Rotator->right() * a, transform().position(),
                                      ForceMode::Acceleration);
}

// Not normalized, so forces along it shrink when the heading leaves the ground plane. In a wheelie
// the heading is level: straight up a 30 degree slope the length is about 0.87.
Vector3 Tressik::ForwardOnGround() const {
    return Vector3::ProjectOnPlane(projectedBikeForward_, groundNormal_);
}

void Tressik::ApplyDrive(float step) {
    const bool canDrive = bikeIsGrounded && CanAccelerate && !drive_.isDoingBurnout;
    const DriveControls controls{isAccelerating, isReversing, isHandBrake, CurrentSteerInput_};
    const float vz = localBikeVelocity_.z;
    // The decision is made even when the bike can't drive; canDrive is just one of its inputs. A
    // push of neither kind below adds no force.
    const DriveDecision decision =
        BikeDriveRules::DecideDrive(controls, vz, canDrive, bikeSettings, step, drive_);
    auto& body = *parts_.BikeRb;
    const Vector3 forward = ForwardOnGround();
    if (decision.push == DrivePush::Drive)
        body.AddForce(forward * decision.acceleration, ForceMode::Acceleration);
    else if (decision.push == DrivePush::RollingResistance)
        body.AddForce(
            BikeDriveRules::BrakeTowardsStandstill(vz, forward, bikeSettings.rollingResistance),
            ForceMode::Acceleration);
}

void Tressik::ApplyBurnout(float step) {
    const BikeParts& refs = parts_;
    const DriveControls controls{isAccelerating, isReversing, isHandBrake, CurrentSteerInput_};
    // Only a burnout spin, with the throttle and the brake held, turns about the front wheel.
    const float frontDistance =
        isAccelerating && isReversing
            ? Vector3::Distance(refs.Rotator->position(), refs.FrontWheel->position())
            : 0.0f;
    // Measuring the distance above only with both controls held spares two position lookups in the
    // other steps.
    const BurnoutDecision decision = BikeDriveRules::DecideBurnout(
        controls, localSpeed_, frontDistance, bikeSettings, step, drive_);
    if (!decision.brakes) return;
    auto& body = *refs.BikeRb;
    body.AddForce(BikeDriveRules::BrakeTowardsStandstill(localBikeVelocity_.z, ForwardOnGround(),
                                                         bikeSettings.deceleration),
                  ForceMode::Acceleration);
    // A spin is only considered once the burnout brakes. It replaces the whole velocity, so
    // forward and vertical speed are dropped, and it turns the rotator rather than the body.
    if (!decision.spins) return;
    // Slides sideways against the turn while spinning toward the steering side.
    body.SetVelocity(refs.Rotator->right() * decision.sideSpeed);
    refs.Rotator->Rotate(Vector3::up(), decision.yawDegrees, engine::Space::World);
}
