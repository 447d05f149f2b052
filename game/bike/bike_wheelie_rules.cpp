/*
 * Decides whether a wheelie is on from the request and wheel contacts, and eases the pitch towards
 * its target. The caller keeps both values between frames.
 */
#include "game/bike/bike_wheelie_rules.h"

#include "platform/math/mathf.h"

bool BikeWheelieRules::NextWheelieState(bool isDoingWheelie, bool isWheelie, bool rearGrounded,
                                        bool frontGrounded) {
    if (isWheelie && rearGrounded) return true;
    if (!isWheelie && frontGrounded) return false;
    return isDoingWheelie;
}

float BikeWheelieRules::NextWheeliePitch(float pitch, bool isDoingWheelie, bool isWheelie,
                                         float maxWheelieAngle, float wheelieAnimationSpeed,
                                         float dt) {
    const bool rising = isDoingWheelie && isWheelie;
    const float target = rising ? -maxWheelieAngle : 0.0f;
    const float fraction = rising ? dt * wheelieAnimationSpeed : dt * wheelieAnimationSpeed * 3.0f;
    // DeltaAngle takes the short way round, so 350 moves up towards 360. From 0 with maximum 40,
    // speed 5 and dt 0.02, one frame gives -4. The clamp stops a long frame from overshooting.
    return pitch + engine::Mathf::DeltaAngle(pitch, target) * engine::Mathf::Clamp01(fraction);
}
