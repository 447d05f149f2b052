#pragma once

#include "game/bike/bike_records.h"

// Steering lock, handlebars, turning and lean, per rendered frame.
class BikeHandlingRules {
public:
    // maxTurnAngle: TurnAngleCurve at twice the forward speed ratio.
    static float SteeringLock(float vz, float maxSpeed, const BikeCurves& curves);
    // currentSteerAngle: the lock narrowed by SteeringCurve at 0.7 of the speed ratio.
    static float SteerAngle(float maxTurnAngle, float vz, float maxSpeed, const BikeCurves& curves);
    // The handlebar angle shown for full input: counter-steer under the handbrake.
    static float ShownSteerAngle(float steerAngle, float maxTurnAngle, bool isHandBrake);

    // The input used for turning; rate-limited when the bike turns with lerp.
    static float SmoothSteerInput(float steerSmoother, float input, const BikeSettings& settings,
                                  float dt);
    // Degrees the heading turns this frame on the ground: the kinematic bicycle, speed over
    // turning radius. No turn below 0.01 rad of steering, nor without a wheelbase.
    static float GroundYawDegrees(float input, float steerAngle, float vz, float wheelbase,
                                  bool isHandBrake, float driftTurnFactor, float dt);
    static float AirYawDegrees(float steerSmoother, const BikeSettings& settings, float dt);

    // Whether the lean runs this frame; otherwise it holds.
    static bool LeanRuns(float input, bool grounded, bool canLeanInAir);
    static float NextLeanSmoother(float leanSmoother, float input, float dt);
    // currentLeanAngle: negative when leaning right; grows with the speed ratio.
    static float LeanAngle(float leanSmoother, float speed, const BikeSettings& settings,
                           const BikeCurves& curves);
};
