#pragma once

#include <functional>
#include <memory>

#include "platform/scene/weak_ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_id.h"

namespace engine {

class TweenManager;

using TweenCallback = std::function<void()>;

// Which loop hook advances a tween.
enum class UpdateType {
    Normal,  // once per frame, after Update
    Fixed,   // once per fixed step, after the physics
};

namespace detail {

// The state of one tween, shared by the manager and the handles. Root tweens are advanced by
// the manager; tweens placed in a sequence are driven by it. Lambdas are released when the
// manager drops a dead tween, never while one of them may be running.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;
    EaseSettings ease;
    bool unscaled = false;
    UpdateType updateType = UpdateType::Normal;
    TweenId id;
    WeakRef<Object> target;
    bool hasTarget = false;
    TweenCallback onStart, onUpdate, onComplete, onKill;

    // State.
    TweenManager* manager = nullptr;  // null once the manager is gone
    bool active = true;               // false once killed
    bool nested = false;              // driven by a sequence
    bool startupDone = false;         // start values read
    bool startFired = false;
    bool complete = false;
    bool completing = false;  // inside CompleteNow; kills wait until it is done
    float elapsedDelay = 0.0f;
    float position = 0.0f;  // 0..duration, the delay excluded

    bool TargetDied() const { return hasTarget && !target; }

    // Root tweens: waits out the delay, then moves on by `dt`; kills the tween once complete.
    void Advance(float dt);
    // Moves to `time` (clamped to 0..duration): reads start values on the first move, then
    // runs the start, update and complete callbacks as they fall due.
    void GoTo(float time, bool callbacks);
    // Jumps to the end; a tween whose target died is killed silently instead.
    void CompleteNow(bool withCallbacks);
    // Stops the tween; with `complete` it first jumps to the end with callbacks. Runs OnKill.
    void KillNow(bool complete);
    // Stops without any callback (the target died, or a callback failed).
    virtual void KillSilently();
    // Drops every lambda so captured handles cannot keep the tween alive.
    virtual void Release();

protected:
    // Reads the start values.
    virtual void Startup() = 0;
    // Shows the tween at `position` (clamped); sequences also run what lies up to it.
    virtual void Apply(float position, bool callbacks) = 0;

    // Runs a callback from a copy, so the callback may kill or replace its own tween.
    static void Invoke(const TweenCallback& callback);
};

}  // namespace detail
}  // namespace engine
