/*
 * Weights the gap to the player by range, then turns it into a clamped speed factor.
 */
#include "game/race/rules/rubber_band.h"

#include "platform/math/mathf.h"

RubberBand::Result RubberBand::Apply(float d, float speedScaleDelta, bool& isWaitPlayer) {
    if (d < -6.0f) {
        d *= 3.0f;
        isWaitPlayer = false;
    } else if (d < 0.0f) {
        d *= 2.0f;
    } else if (d < 12.0f) {
        d *= 0.5f;
        isWaitPlayer = false;
    } else if (d > 16.0f) {
        isWaitPlayer = true;
    }
    Result result;
    result.deltaDistance = d;
    // With a speedScaleDelta of 0.02, 8 points behind becomes -24 and gives 1.48, while 8 ahead
    // becomes 4 and gives 0.92.
    result.scaleSpeed = engine::Mathf::Clamp(1.0f - d * speedScaleDelta, kMinScale, kMaxScale);
    return result;
}
