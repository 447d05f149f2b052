/*
 * Works out how far each tyre turns in a frame and how much it slips, as pure functions of speed,
 * brakes and burnout. ForwardSlips and SideSlip give the two parts that TotalSlip averages.
 */
#include "game/bike/bike_tyre_rules.h"

#include "game/bike/bike_ratio.h"
#include "platform/math/mathf.h"

using engine::Mathf::Abs;

float BikeTyreRules::FrontSpinDegrees(float vz, float radius, float dt, bool isApplyingBrake) {
    if (isApplyingBrake) return 0.0f;
    // Speed 10, radius 0.5 and dt 0.02 turn the tyre by 20 * 0.02 = 0.4 degrees.
    return RatioOrZero(vz, radius) * dt * kTyreSpinDegreesPerRadian;
}

float BikeTyreRules::RearSpinDegrees(float vz, float radius, float maxSpeed, float dt,
                                     bool isApplyingBrake, bool isApplyingHandBrake,
                                     bool isDoingBurnout) {
    // Tested before the brakes, so a burnout spins the tyre even with a brake held; from speed 1
    // on the ordinary rules apply.
    if (isDoingBurnout && Abs(vz) < 1.0f)
        return RatioOrZero(maxSpeed, radius) * dt * kTyreSpinDegreesPerRadian;
    if (isApplyingBrake || isApplyingHandBrake) return 0.0f;
    return RatioOrZero(vz, radius) * dt * kTyreSpinDegreesPerRadian;
}

engine::Quaternion BikeTyreRules::PitchOnly(const engine::Quaternion& rotation) {
    return engine::Quaternion::Normalize({rotation.x, 0.0f, 0.0f, rotation.w});
}

WheelSlips BikeTyreRules::ForwardSlips(bool isApplyingBrake, bool isApplyingHandBrake,
                                       bool isDoingBurnout) {
    // The brake comes first: with a burnout at the same time, the front wheel still counts as
    // locked.
    if (isApplyingBrake) return {1.0f, 1.0f};
    if (isApplyingHandBrake || isDoingBurnout) return {0.0f, 1.0f};
    return {0.0f, 0.0f};
}

float BikeTyreRules::SideSlip(float lateralSpeed, float maxSpeed) {
    if (Abs(lateralSpeed) < 0.01f) return 0.0f;
    return RatioOrZero(lateralSpeed, maxSpeed);
}

float BikeTyreRules::TotalSlip(float forwardSlip, float sideSlip, float speed, bool anySpeed) {
    if (!anySpeed && speed < 1.0f) return 0.0f;
    // A forward slip of 1 with a side slip of 0.2 gives 0.6; the sign is dropped.
    return Abs((forwardSlip + sideSlip) / 2.0f);
}
