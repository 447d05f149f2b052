/*
 * Holds the life cycle of a single tween: waiting out the delay, starting up, moving, completing
 * and being killed. Advance and CompleteNow both move it through GoTo, which leaves the subclass
 * to read start values and show the position. Killing only clears the active flag; the lambdas
 * stay until Release.
 */
#include "platform/tween/tween_core.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"

namespace engine::detail {

void TweenCore::Invoke(const TweenCallback& callback) {
    if (!callback) return;
    const TweenCallback copy = callback;
    try {
        copy();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

void TweenCore::Advance(float dt) {
    if (!active || complete) return;
    if (TargetDied()) {
        KillSilently();
        return;
    }
    if (elapsedDelay < delay) {
        elapsedDelay += dt;
        if (elapsedDelay < delay) return;
        // Time beyond the delay goes into the motion: with a delay of 1, 0.9 already waited and a
        // step of 0.3, the tween moves by 0.2.
        dt = elapsedDelay - delay;
        elapsedDelay = delay;
    }
    GoTo(position + dt, true);
    if (complete) KillNow(false);
}

void TweenCore::GoTo(float time, bool callbacks) {
    if (!active) return;
    if (!startupDone) {
        startupDone = true;
        Startup();
    }
    if (!startFired) {
        // Set before the call, so a callback that moves this tween again can't fire onStart twice.
        startFired = true;
        if (callbacks) Invoke(onStart);
        if (!active) return;
    }
    position = std::clamp(time, 0.0f, duration);
    const bool reachedEnd = position >= duration;
    Apply(position, callbacks);
    // Any callback may kill the tween, so active is tested again after each step.
    if (!active) return;
    if (callbacks) Invoke(onUpdate);
    if (!active) return;
    if (reachedEnd && !complete) {
        complete = true;
        if (callbacks) Invoke(onComplete);
    }
}

void TweenCore::CompleteNow(bool withCallbacks) {
    if (!active || complete || completing) return;
    if (TargetDied()) {
        KillSilently();
        return;
    }
    elapsedDelay = delay;
    completing = true;
    try {
        GoTo(duration, withCallbacks);
    } catch (...) {
        // Left set, this flag would make KillNow ignore every later kill.
        completing = false;
        throw;
    }
    completing = false;
}

void TweenCore::KillNow(bool completeFirst) {
    // A kill asked for by a callback of the completion follows once the completion is done.
    if (!active || completing) return;
    if (completeFirst) CompleteNow(true);
    if (!active) return;  // the completion killed it already
    // The flag drops before onKill runs, so a Kill from inside that callback returns at once.
    KillSilently();
    Invoke(onKill);
}

void TweenCore::KillSilently() {
    active = false;
}

void TweenCore::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

}  // namespace engine::detail
