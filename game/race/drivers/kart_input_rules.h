#pragma once

#include "platform/math/vector3.h"

namespace Ferrowin {

// The racer bookkeeping of the input bridge, free of scene objects.
class KartInputRules {
public:
    static constexpr float kStuckSpeed = 5.0f;       // slower than this with the throttle on
    static constexpr float kFallDepth = 20.0f;       // this far under the last waypoint reached
    static constexpr float kCoastDistance = 200.0f;  // the end show's coast-out length

    // Held back (a wall, the throttle on, not a burnout) or fallen off the track. Inline, as
    // every racer asks every step.
    static bool IsStuck(float velMag, float targetAccel, bool burnout, bool fellOff) {
        return (velMag < kStuckSpeed && targetAccel > 0.0f && !burnout) || fellOff;
    }
    static bool FellOff(float height, float savedPointHeight) {
        return height < savedPointHeight - kFallDepth;
    }

    // Adds the step while stuck, else starts again from 0; true (and back to 0) once the
    // stuck time passes `timeIdleMax`.
    static bool AdvanceStuckTime(bool stuck, float step, float& timeIdleCount, float timeIdleMax) {
        timeIdleCount = stuck ? timeIdleCount + step : 0.0f;
        if (timeIdleCount <= timeIdleMax) return false;
        timeIdleCount = 0.0f;
        return true;
    }

    // The bike's base top speed from its speed stat; a multiplier that is not positive
    // counts as 1 (logged), so no stat can make it infinite.
    static float MaxSpeedBase(float speed, float speedMultiplier);
    static float AccelerationBase(float accel);

    // The end show's deceleration: the coast-out takes kCoastDistance / |v| seconds.
    static float CoastDeceleration(const engine::Vector3& velocity);
    static engine::Vector3 Coast(const engine::Vector3& velocity, float endSpeed, float step);
};

}  // namespace Ferrowin
