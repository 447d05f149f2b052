#pragma once

#include <memory>

#include "platform/loop/routine.h"
#include "platform/math/animation_curve.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_id.h"

namespace engine {

// Refers to a tween. Handles are cheap to copy and share the tween; an empty handle ignores
// every call. A tween runs by itself once created: its start callback fires on its first update
// after the delay (never inside the call that created it), it starts from the value it finds
// then, and it is killed once complete. Tweens placed in a sequence are driven by it and ignore
// Kill and Complete of their own.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    explicit operator bool() const { return core_ != nullptr; }
    // Not yet killed (a finished root tween is killed at once).
    bool IsActive() const;
    bool IsComplete() const;
    float Duration() const;  // the delay excluded
    float Delay() const;
    float Elapsed() const;  // time moved past the delay

    // Stops the tween where it is; with `complete` it first jumps to the end and runs its
    // start, update and complete callbacks. OnKill runs in both cases.
    void Kill(bool complete = false) const;
    // Jumps to the end and kills the tween. With callbacks its start (when still due), update
    // and complete callbacks run, and a sequence also runs those of its content; without, none
    // of them do. OnKill runs in both cases.
    void Complete(bool withCallbacks = false) const;
    // `co_await tween.WaitForCompletion();` resumes once the tween completed or was killed.
    detail::WaitAwaiter WaitForCompletion() const;

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.core_ == b.core_;
    }

protected:
    void ApplyEase(const EaseSettings& ease) const;
    void ApplyDelay(float seconds) const;
    void ApplyUpdate(UpdateType type, bool unscaled) const;
    void ApplyId(TweenId id) const;
    void ApplyTarget(const Object* target) const;
    void ApplyCallback(TweenCallback detail::TweenCore::*slot, TweenCallback callback) const;

    std::shared_ptr<detail::TweenCore> core_;
};

// The chained settings every kind of tween shares; each returns the handle again.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // OutQuad unless set.
    Self SetEase(Ease ease, float overshootOrAmplitude = kDefaultEaseOvershoot,
                 float period = kDefaultEasePeriod) const {
        ApplyEase({ease, overshootOrAmplitude, period, nullptr});
        return self();
    }
    Self SetEase(const AnimationCurve& curve) const {
        ApplyEase({Ease::Linear, kDefaultEaseOvershoot, kDefaultEasePeriod,
                   std::make_shared<const AnimationCurve>(curve)});
        return self();
    }
    // Seconds before the tween starts; only before its first update.
    Self SetDelay(float seconds) const {
        ApplyDelay(seconds);
        return self();
    }
    // `unscaled`: runs on real time, ignoring the time scale.
    Self SetUpdate(bool unscaled) const {
        ApplyUpdate(UpdateType::Normal, unscaled);
        return self();
    }
    Self SetUpdate(UpdateType type, bool unscaled = false) const {
        ApplyUpdate(type, unscaled);
        return self();
    }
    Self SetId(TweenId id) const {
        ApplyId(std::move(id));
        return self();
    }
    // The object the tween works on: it dies with it, and Kill/Complete by target find it.
    Self SetTarget(const Object* target) const {
        ApplyTarget(target);
        return self();
    }
    Self OnStart(TweenCallback callback) const {
        ApplyCallback(&detail::TweenCore::onStart, std::move(callback));
        return self();
    }
    Self OnUpdate(TweenCallback callback) const {
        ApplyCallback(&detail::TweenCore::onUpdate, std::move(callback));
        return self();
    }
    Self OnComplete(TweenCallback callback) const {
        ApplyCallback(&detail::TweenCore::onComplete, std::move(callback));
        return self();
    }
    Self OnKill(TweenCallback callback) const {
        ApplyCallback(&detail::TweenCore::onKill, std::move(callback));
        return self();
    }

private:
    Self self() const { return Self(core_); }
};

// Any tween.
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
    Tween(const TweenHandle& other) : TweenSettings(other.core()) {}
};

// A tween of one value.
class Tweener : public TweenSettings<Tweener> {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

// A timeline of tweens, intervals and callbacks. Its content is set up before its first
// update; a tween placed in it must be fresh (not yet updated, not in another sequence).
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}

    // At the end of the timeline.
    Sequence Append(const TweenHandle& tween) const;
    // At the start of the tween appended or inserted last.
    Sequence Join(const TweenHandle& tween) const;
    Sequence Insert(float atSeconds, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    // Shifts everything placed so far by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence InsertCallback(float atSeconds, TweenCallback callback) const;
};

}  // namespace engine
