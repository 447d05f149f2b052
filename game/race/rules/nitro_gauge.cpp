/*
 * Advances the nitro by one step on a copy of the state, which the caller must store back from the
 * result.
 */
#include "game/race/rules/nitro_gauge.h"

#include "platform/math/mathf.h"

NitroStep NitroGauge::Step(NitroState state, bool button, float throttle, float drain,
                           float refillScale) {
    NitroStep step;
    if (!state.boosting) {
        // Lighting falls through to the burn below, so the first step already drains and pushes.
        if (button && state.gauge > kStartAbove) {
            state.boosting = true;
            step.started = true;
        } else {
            if (throttle > 0.0f)
                state.gauge =
                    engine::Mathf::Min(1.0f, state.gauge + refillScale * drain * kRefillShare);
            step.state = state;
            return step;
        }
    }
    // Emptiness is tested before draining: a gauge of 0.05 with a drain of 0.1 still pushes and
    // drops to 0, and the stop follows one step later.
    if (state.gauge <= 0.0f) {
        state.boosting = false;
        step.stopped = true;
    } else {
        state.gauge = engine::Mathf::Max(0.0f, state.gauge - drain);
        step.push = true;
    }
    step.state = state;
    return step;
}

float NitroGauge::Add(float gauge, float amount) {
    return engine::Mathf::Clamp01(gauge + amount);
}
