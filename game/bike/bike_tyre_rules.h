#pragma once

#include "platform/math/quaternion.h"

// The tyre spin is worked out in radians and shown as that many degrees, a slow spin that
// reads well on screen; kept as one factor so the look can be retuned in one place.
inline constexpr float kTyreSpinDegreesPerRadian = 1.0f;

struct WheelSlips {
    float front = 0.0f;
    float rear = 0.0f;
};

// Tyre spin and slip, per rendered frame.
class BikeTyreRules {
public:
    static float FrontSpinDegrees(float vz, float radius, float dt, bool isApplyingBrake);
    // Stopped by either brake, but spun as at top speed by a burnout at a crawl.
    static float RearSpinDegrees(float vz, float radius, float maxSpeed, float dt,
                                 bool isApplyingBrake, bool isApplyingHandBrake,
                                 bool isDoingBurnout);
    // The wheel's local rotation reduced to its pitch (x and w), renormalised so it stays a
    // rotation.
    static engine::Quaternion PitchOnly(const engine::Quaternion& rotation);

    // 1 for a wheel locked by braking or spun by a burnout, else 0.
    static WheelSlips ForwardSlips(bool isApplyingBrake, bool isApplyingHandBrake,
                                   bool isDoingBurnout);
    // The wheel's lateral speed as a signed fraction of the top speed; 0 below 0.01.
    static float SideSlip(float lateralSpeed, float maxSpeed);
    // Slip 0..1 for the skid marks; 0 below 1 unit per second unless `anySpeed` (a burning
    // rear tyre).
    static float TotalSlip(float forwardSlip, float sideSlip, float speed, bool anySpeed);
};
