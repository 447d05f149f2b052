/*
 * Turns the driver's input and the current speeds into accelerations and spin amounts for one
 * physics step. The functions keep no state of their own; what must last between steps lives in
 * the caller's DriveFlags. DecideDrive and DecideBurnout share those flags: a burnout sets
 * isApplyingBrake but does not clear it, which is left to the next DecideDrive that gets past its
 * handbrake branch. Accelerations are found by dividing a wanted speed change by the step, so the
 * step must be above zero.
 */
#include "game/bike/bike_drive_rules.h"

#include "game/bike/bike_ratio.h"
#include "platform/math/mathf.h"

using engine::Mathf::Abs;
using engine::Mathf::Max;
using engine::Mathf::Min;
using engine::Mathf::MoveTowards;
using engine::Mathf::Sign;

DriveDecision BikeDriveRules::DecideDrive(const DriveControls& controls, float vz, bool canDrive,
                                          const BikeSettings& settings, float step,
                                          DriveFlags& flags) {
    DriveDecision decision;
    if (!canDrive) return decision;
    if (controls.isHandBrake) {
        decision.push = DrivePush::Drive;
        decision.acceleration =
            vz > 0.0f ? -settings.handBrakeDeceleration : settings.handBrakeDeceleration;
        flags.isApplyingHandBrake = true;
        // Leaves before the pedals are read, so the handbrake overrides both and isApplyingBrake
        // keeps its last value.
        return decision;
    }
    flags.isApplyingHandBrake = false;
    bool braking = false;
    if (controls.isAccelerating) {
        decision.push = DrivePush::Drive;
        if (vz >= 0.0f) {
            // The second term is what reaches top speed in exactly one step. With maxSpeed 30, vz
            // 29.9 and a step of 0.02 it is 5, so the bike does not overshoot; above top speed it
            // turns negative and pulls the bike back.
            decision.acceleration = Min(settings.acceleration, (settings.maxSpeed - vz) / step);
        } else {
            decision.acceleration = settings.deceleration;  // a backward roll is braked first
            braking = true;
        }
    } else if (controls.isReversing) {
        decision.push = DrivePush::Drive;
        if (vz >= 0.0f) {
            decision.acceleration = -settings.deceleration;
            braking = true;
        } else {
            // The same limit mirrored for rolling backward: with reverseMaxSpeed 5, vz -4.9 and a
            // step of 0.02 the bound is -5. Max picks the weaker of the two pushes because both
            // are negative.
            decision.acceleration =
                Max(-settings.reverseAcceleration, -(vz + settings.reverseMaxSpeed) / step);
        }
    } else {
        decision.push = DrivePush::RollingResistance;
    }
    flags.isApplyingBrake = braking;
    return decision;
}

BurnoutDecision BikeDriveRules::DecideBurnout(const DriveControls& controls, float localSpeed,
                                              float frontWheelDistance,
                                              const BikeSettings& settings, float step,
                                              DriveFlags& flags) {
    BurnoutDecision decision;
    if (!controls.isAccelerating) {
        flags.isDoingBurnout = false;
        flags.isBournoutRotating = false;
        return decision;
    }
    flags.isDoingBurnout = controls.isReversing;
    flags.isBournoutRotating =
        controls.isReversing && controls.steerInput != 0.0f && localSpeed < 1.0f;
    if (!controls.isReversing) return decision;

    decision.brakes = true;
    flags.isApplyingBrake = true;
    if (!flags.isBournoutRotating) {
        // Held pedals without a turn put the ramp back to zero, so a spin that follows builds up
        // gradually.
        flags.burnoutLerp = 0.0f;
        return decision;
    }
    flags.burnoutLerp = MoveTowards(flags.burnoutLerp, 1.0f, step * settings.burnoutSmoothness);
    const float q = settings.burnoutRotationSpeed * step;
    const float sigma = controls.steerInput < 0.0f ? -1.0f : 1.0f;
    decision.spins = true;
    // Slide and turn have opposite signs, as for a body pivoting about its front wheel. With
    // burnoutRotationSpeed 100, a step of 0.02 and a full ramp, q is 2: steering right turns 2
    // degrees and slides at -2 times the wheel distance.
    decision.sideSpeed = -sigma * q * frontWheelDistance * flags.burnoutLerp;
    decision.yawDegrees = sigma * q * flags.burnoutLerp;
    return decision;
}

float BikeDriveRules::GripAcceleration(float lateral, bool isHandBrake,
                                       const BikeSettings& settings, const BikeCurves& curves,
                                       float step) {
    const float k = curves.FrictionCurve.Evaluate(Abs(RatioOrZero(lateral, settings.maxSpeed)));
    float a = -(lateral * settings.frictionCoefficient) / step * k;
    if (isHandBrake) a *= settings.drifFrictionFactor;
    // At exactly the tuning step the plain product is the answer, and the conversion below is not
    // needed.
    if (step == kGripTuningStep) return a;
    // The share is tuned per 0.02 s step; a shorter or longer step takes away the share that
    // compounds to the same over a tuning step, so a slowed physics step grips no harder.
    float tunedShare = settings.frictionCoefficient * k;
    if (isHandBrake) tunedShare *= settings.drifFrictionFactor;
    // Keeps the base of the power below from going negative, which would give NaN for a fractional
    // exponent.
    tunedShare = engine::Mathf::Clamp01(tunedShare);
    // A tuned share of 0.36 at a step of 0.01 gives 1 - 0.64^0.5 = 0.2. Two such steps leave 0.8 x
    // 0.8 = 0.64 of the slide, the same as one step of 0.02.
    const float share = 1.0f - engine::Mathf::Pow(1.0f - tunedShare, step / kGripTuningStep);
    return -lateral * share / step;
}

engine::Vector3 BikeDriveRules::BrakeTowardsStandstill(float vz,
                                                       const engine::Vector3& forwardOnGround,
                                                       float rate) {
    // For a forward of length one and rate 8, vz 3 allows up to 24 and the full 8 acts; vz 0.5
    // allows only 4. The fade therefore begins below a speed of 1.
    return engine::Vector3::ClampMagnitude(-Sign(vz) * rate * forwardOnGround, rate * Abs(vz));
}
