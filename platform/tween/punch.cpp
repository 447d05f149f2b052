/*
 * Builds the swings of a punch and plays them back. MakePunchPath produces two parallel lists, an
 * offset and a duration for each leg, and Apply walks such lists to find the leg holding the given
 * time, then eases from the previous offset to the next.
 */
#include "platform/tween/punch.h"

#include "platform/math/mathf.h"
#include "platform/tween/tweener_core.h"

namespace engine {

namespace detail {

void PunchCore::Apply(float at, bool /*callbacks*/) {
    if (!setter || offsets.empty()) return;
    // Sets the final offset directly, so rounding in the summed legs cannot affect the end value.
    if (at >= duration) {
        setter(startValue + offsets.back());
        return;
    }
    float legStart = 0.0f;
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float legEnd = legStart + legDurations[i];
        // The last leg also takes any time that rounding puts past the sum.
        if (at < legEnd || i + 1 == offsets.size()) {
            const Vector3 from = i == 0 ? startValue : startValue + offsets[i - 1];
            const Vector3 to = startValue + offsets[i];
            const float legTime = legDurations[i] > 0.0f ? (at - legStart) / legDurations[i] : 1.0f;
            // The ease runs afresh on each leg; unclamped, so an overshooting ease can pass the
            // leg's target.
            setter(Vector3::LerpUnclamped(from, to, EvaluateEase(ease, legTime)));
            return;
        }
        legStart = legEnd;
    }
}

}  // namespace detail

PunchPath MakePunchPath(const Vector3& direction, float duration, int vibrato, float elasticity) {
    elasticity = Mathf::Clamp01(elasticity);
    float strength = direction.magnitude();
    int legs = static_cast<int>(static_cast<float>(vibrato) * duration);
    if (legs < 2) legs = 2;
    const float decayPerLeg = strength / static_cast<float>(legs);

    // Legs lengthen as the swing dies down; scaled so they add up to the duration.
    PunchPath path;
    path.legDurations.resize(legs);
    float sum = 0.0f;
    for (int i = 0; i < legs; ++i) {
        const float share = static_cast<float>(i + 1) / static_cast<float>(legs);
        path.legDurations[i] = duration * share;
        sum += path.legDurations[i];
    }
    // With 4 legs over 1 second the raw lengths 0.25, 0.5, 0.75 and 1 sum to 2.5, and scaling
    // gives 0.1, 0.2, 0.3 and 0.4.
    const float scale = sum > 0.0f ? duration / sum : 0.0f;
    for (float& d : path.legDurations) d *= scale;

    path.offsets.resize(legs);
    for (int i = 0; i < legs; ++i) {
        if (i == legs - 1) {
            path.offsets[i] = Vector3::zero();
            break;
        }
        if (i == 0)
            path.offsets[i] = direction;
        else if (i % 2 != 0)
            path.offsets[i] = -Vector3::ClampMagnitude(direction, strength * elasticity);
        else
            path.offsets[i] = Vector3::ClampMagnitude(direction, strength);
        // Lowered after use, so the first leg gets the full swing: length 4, 4 legs and elasticity
        // 0.5 give 4, -1.5, 2, 0 along the direction.
        strength -= decayPerLeg;
    }
    return path;
}

}  // namespace engine
