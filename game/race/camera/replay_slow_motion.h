#pragma once

// The wreck replay's hold on the game clock: it slows time scale and physics step together
// and gives back, once, what it changed. A value someone else has set since (an advert's
// freeze, the tutorial's own slow motion) is theirs and stays.
class ReplaySlowMotion {
public:
    static constexpr float kTimeScale = 0.2f;

    // Slows the clock: time scale 0.2, physics step 0.2 × `normalStep`. False (and nothing
    // changed) while already slowed.
    bool Begin(float normalStep);
    // Gives the clock back; false when it was not slowed.
    bool End();
    bool active() const { return active_; }

private:
    float setScale_ = 1.0f;
    float setStep_ = 0.02f;
    float previousScale_ = 1.0f;
    float previousStep_ = 0.02f;
    bool active_ = false;
};
