#pragma once

namespace Ferrowin {

// The on-screen controls' values, pending or merged.
struct MobileInputStruct {
    float accelInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    bool driftButton = false;
    bool boostButton = false;
    bool itemButtonDown = false;
};

// How much throttle the on-screen controls add by themselves; set on the scene object.
struct MobileInputTuning {
    float mobileAutoAccel = 0.0f;
    float mobileSteerAccel = 0.0f;
    float mobileDriftAccel = 0.0f;
    float mobileBoostAccel = 0.0f;
    float mobileDriftHoldSteer = 0.0f;
};

class MobileInputMerge {
public:
    // The merged record from the pending one. A non-zero steering is remembered in
    // `lastMobileSteer`; while drift is held the last, wider turn is held through it. The
    // throttle is the largest of the pending one and each tuning's contribution less the
    // brake.
    static MobileInputStruct Merge(const MobileInputStruct& pending,
                                   const MobileInputTuning& tuning, float& lastMobileSteer);
};

}  // namespace Ferrowin
