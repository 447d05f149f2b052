/*
 * Works out steering, heading turn and lean as pure functions of input, speed and tuning. For
 * steering, the lock from SteeringLock feeds SteerAngle, whose result feeds GroundYawDegrees along
 * with the input. The two smoothers are kept by the caller, who passes the last value in and
 * stores the one returned. Speed ratios go through RatioOrZero, so a bike without a top speed
 * reads its curves at 0.
 */
#include "game/bike/bike_handling_rules.h"

#include "game/bike/bike_ratio.h"
#include "platform/math/mathf.h"

using engine::Mathf::Abs;
using engine::Mathf::Deg2Rad;
using engine::Mathf::MoveTowards;
using engine::Mathf::Rad2Deg;
using engine::Mathf::Sign;
using engine::Mathf::Tan;

namespace {
constexpr float kLeanFollowRate = 7.0f;  // lean input units per second
constexpr float kTurnDeadZone = 0.01f;   // radians of steering below which the bike runs straight
}  // namespace

float BikeHandlingRules::SteeringLock(float vz, float maxSpeed, const BikeCurves& curves) {
    // Doubling the speed brings the curve's input to 1 at half of maxSpeed: by default 30 degrees
    // at standstill and 15 at 40 of 80.
    return curves.TurnAngleCurve.Evaluate(RatioOrZero(2.0f * Abs(vz), maxSpeed));
}

float BikeHandlingRules::SteerAngle(float maxTurnAngle, float vz, float maxSpeed,
                                    const BikeCurves& curves) {
    return maxTurnAngle * curves.SteeringCurve.Evaluate(RatioOrZero(0.7f * Abs(vz), maxSpeed));
}

float BikeHandlingRules::ShownSteerAngle(float steerAngle, float maxTurnAngle, bool isHandBrake) {
    // The minus sign turns the bars against the input, by the whole lock and not the narrowed
    // angle.
    return isHandBrake ? -maxTurnAngle : steerAngle;
}

float BikeHandlingRules::SmoothSteerInput(float steerSmoother, float input,
                                          const BikeSettings& settings, float dt) {
    if (!settings.useLerpTurning) return input;
    // At a turnLerpSpeed of 5, going from 0 to full input takes 0.2 seconds.
    return MoveTowards(steerSmoother, input, settings.turnLerpSpeed * dt);
}

float BikeHandlingRules::GroundYawDegrees(float input, float steerAngle, float vz, float wheelbase,
                                          bool isHandBrake, float driftTurnFactor, float dt) {
    // Full input at 15 degrees, vz 10 and wheelbase 1.4 gives about 1.91 rad/s, or 2.2 degrees in
    // a frame of 0.02 s. Since vz keeps its sign, rolling backwards turns the heading the other
    // way.
    const float angle = input * steerAngle * Deg2Rad;
    if (Abs(angle) < kTurnDeadZone) return 0.0f;
    // vz / (wheelbase / tan a), written so a zero wheelbase reads as no turn.
    float rate = RatioOrZero(vz * Tan(angle), wheelbase);
    if (isHandBrake) rate *= driftTurnFactor;
    return rate * dt * Rad2Deg;
}

float BikeHandlingRules::AirYawDegrees(float steerSmoother, const BikeSettings& settings,
                                       float dt) {
    return settings.canSteerInAir ? steerSmoother * dt * settings.turnSpeedInAir : 0.0f;
}

bool BikeHandlingRules::LeanRuns(float input, bool grounded, bool canLeanInAir) {
    // Zero input passes even in the air, so a bike that may not lean there can still come upright.
    return input == 0.0f || grounded || canLeanInAir;
}

float BikeHandlingRules::NextLeanSmoother(float leanSmoother, float input, float dt) {
    return MoveTowards(leanSmoother, input, kLeanFollowRate * dt);
}

float BikeHandlingRules::LeanAngle(float leanSmoother, float speed, const BikeSettings& settings,
                                   const BikeCurves& curves) {
    const float lean = settings.maxLeanAngle *
                       curves.LeanCurve.Evaluate(RatioOrZero(speed, settings.maxSpeed)) *
                       Sign(leanSmoother);
    // The size and the sign of the smoother are applied apart, which makes the result proportional
    // to it. A smoother of 0.5 at half of maxSpeed, with the default curve and 40 degrees, gives
    // -10.
    return -Abs(leanSmoother) * lean;
}
