#pragma once

#include "platform/animation/animated_ragdoll.h"

// What the thrown rider's get-up waits for, read once per physics step.
struct GetUpReading {
    bool freeFall = false;   // the ragdoll is limp
    bool gettingUp = false;  // already begun
    float sinceFall = 0.0f;  // seconds since the fall
    engine::LyingState lying = engine::LyingState::None;
    float limbsVelocity = 0.0f;
    bool groundBelow = false;  // under the hips
};

class RiderRecoveryRules {
public:
    static constexpr float kGetUpAfter = 1.2f;     // seconds after the fall at the earliest
    static constexpr float kStillVelocity = 0.3f;  // spine and limbs no faster
    static constexpr float kWalkAfter = 1.35f;     // seconds of getting up before the walk
    static constexpr float kMountDistance = 0.4f;  // closer than this to the mount point: jump
    static constexpr float kMaxTime = 7.0f;        // cap of the whole recovery

    static bool CanGetUp(const GetUpReading& r) {
        return r.freeFall && !r.gettingUp && r.sinceFall >= kGetUpAfter &&
               r.lying != engine::LyingState::None && r.limbsVelocity <= kStillVelocity &&
               r.groundBelow;
    }
};
