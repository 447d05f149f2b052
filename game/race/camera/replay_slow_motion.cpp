/*
 * Slows the game clock and later gives it back, saving the old scale and step between the two
 * calls.
 */
#include "game/race/camera/replay_slow_motion.h"

#include "platform/loop/time.h"

bool ReplaySlowMotion::Begin(float normalStep) {
    // A second save here would record the slowed values as the previous ones.
    if (active_) return false;
    previousScale_ = engine::Time::timeScale();
    previousStep_ = engine::Time::fixedDeltaTime();
    setScale_ = kTimeScale;
    // A normal step of 0.02 becomes 0.004.
    setStep_ = kTimeScale * normalStep;
    engine::Time::SetFixedDeltaTime(setStep_);
    engine::Time::SetTimeScale(setScale_);
    active_ = true;
    return true;
}

bool ReplaySlowMotion::End() {
    if (!active_) return false;
    active_ = false;
    if (engine::Time::fixedDeltaTime() == setStep_) engine::Time::SetFixedDeltaTime(previousStep_);
    if (engine::Time::timeScale() == setScale_) engine::Time::SetTimeScale(previousScale_);
    return true;
}
