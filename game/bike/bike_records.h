#pragma once

#include "platform/core/event.h"
#include "platform/math/animation_curve.h"

// Tuned values of one bike. The defaults are the controller's own; a bike's tuning file
// replaces them where it sets a field.

struct BikeGeometry {
    float FrontWheelRadius = 0.5f;
    float RearWheelRadius = 0.5f;
    float FrontWheelAngle = 15.0f;  // inclination of the front ray geometry, degrees
    float RearWheelAngle = 0.0f;
};

struct BikeSuspension {
    float SpringForce = 100.0f;      // spring acceleration at full compression
    float DamperForce = 10.0f;       // per unit of velocity along the suspension direction
    float groundStickFactor = 0.2f;  // fraction of the spring withheld
    float MaxCompression = 0.5f;     // above it the bike is snapped up
};

struct BikeSettings {
    float maxSpeed = 80.0f;
    float reverseMaxSpeed = 5.0f;
    float acceleration = 20.0f;
    float reverseAcceleration = 10.0f;
    float deceleration = 40.0f;
    float handBrakeDeceleration = 10.0f;
    float maxTurnAngle = 20.0f;  // rewritten every frame from TurnAngleCurve
    bool useLerpTurning = false;
    float turnLerpSpeed = 5.0f;
    float steeringAnimationSpeed = 5.0f;
    bool canSteerInAir = false;
    bool canLeanInAir = false;
    float turnSpeedInAir = 50.0f;
    float maxLeanAngle = 40.0f;
    float leaningAnimationSpeed = 5.0f;
    float frictionCoefficient = 0.5f;
    float drifFrictionFactor = 0.5f;
    float driftTurnFactor = 2.0f;
    float rollingResistance = 1.0f;
    float gravity = 9.81f;
    float burnoutRotationSpeed = 10.0f;
    float burnoutSmoothness = 1.0f;
    float maxWheelieAngle = 30.0f;
    float wheelieAnimationSpeed = 3.0f;
    float alignRotatorSpeed_Ground = 10.0f;
    float alignRotatorSpeed_Air = 5.0f;
};

// Response curves; keys are (input, value) with flat tangents unless a bike authors others.
struct BikeCurves {
    engine::AnimationCurve AccelerationCurve{{0.0f, 1.0f}, {0.5f, 0.8f}, {1.0f, 0.5f}};
    engine::AnimationCurve ReverseAccelerationCurve{{0.0f, 1.0f}, {0.5f, 0.8f}, {1.0f, 0.5f}};
    engine::AnimationCurve SteeringCurve{{0.0f, 1.0f}, {1.0f, 0.3f}};
    engine::AnimationCurve FrictionCurve{{0.0f, 1.0f}, {0.1f, 0.5f}, {1.0f, 0.1f}};
    engine::AnimationCurve LeanCurve{{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    engine::AnimationCurve TurnAngleCurve{{0.0f, 30.0f}, {1.0f, 15.0f}};
};

struct BikeEvents {
    engine::Event<> OnTakeOff;
    engine::Event<> OnGrounded;
};
