#pragma once

// The player's nitro in one physics step. The gauge runs 0..1; a boost, once lit, burns
// until the gauge is empty whatever the button does, and the gauge refills only while idle
// with the throttle on.
struct NitroState {
    float gauge = 0.0f;
    bool boosting = false;
};

struct NitroStep {
    NitroState state;
    bool started = false;  // the boost lit this step
    bool stopped = false;  // the gauge ran out this step
    bool push = false;     // push the bike forward this step
};

class NitroGauge {
public:
    static constexpr float kStartAbove = 0.1f;
    static constexpr float kRefillShare = 0.2f;

    // `drain`: gauge burnt per step (the step length / 5); `refillScale`: the refill factor.
    static NitroStep Step(NitroState state, bool button, float throttle, float drain,
                          float refillScale);
    // The gauge after adding `amount`, kept within 0..1.
    static float Add(float gauge, float amount);
};
