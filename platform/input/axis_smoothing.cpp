/*
 * Computes axis values from its arguments alone, keeping no state: StepKeys takes the previous
 * value and returns the next one, while ReadGamepad converts a reading directly.
 */
#include "platform/input/axis_smoothing.h"

#include "platform/input/input_bindings.h"
#include "platform/math/mathf.h"

namespace engine {

float AxisSmoothing::KeyTarget(bool positiveHeld, bool negativeHeld) {
    return (positiveHeld ? 1.0f : 0.0f) - (negativeHeld ? 1.0f : 0.0f);
}

float AxisSmoothing::StepKeys(float value, float target, const AxisBinding& binding,
                              float deltaTime) {
    if (target == 0.0f) {
        if (binding.gravity <= 0.0f) return 0.0f;
        return Mathf::MoveTowards(value, 0.0f, binding.gravity * deltaTime);
    }
    // Reversing with snap restarts from zero, so the old direction need not be unwound first.
    if (binding.snap && value != 0.0f && Mathf::Sign(value) != Mathf::Sign(target)) value = 0.0f;
    if (binding.sensitivity <= 0.0f) return target;
    return Mathf::MoveTowards(value, target, binding.sensitivity * deltaTime);
}

float AxisSmoothing::ReadGamepad(float reading, const AxisBinding& binding) {
    if (binding.invert) reading = -reading;
    // Written as a negated comparison so that a NaN reading also gives 0.
    if (!(Mathf::Abs(reading) >= binding.dead)) return 0.0f;
    return Mathf::Clamp(reading * binding.sensitivity, -1.0f, 1.0f);
}

}  // namespace engine
