/*
 * Builds tweens as shared core objects, passes them to detail::Register for a typed handle, and
 * reaches running ones through the current TweenManager. The creators fill in accessors and timing
 * before registering the core. The control functions wrap a target or id in a predicate and let
 * the manager apply it; with no manager they report 0 or false.
 */
#include "platform/tween/tweens.h"

#include <memory>

#include "platform/tween/punch.h"
#include "platform/tween/sequence_core.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_registry.h"
#include "platform/tween/tweener_core.h"

namespace engine::Tweens {

// Defined in this .cpp, so other sources can link only the instantiations listed below; a new
// value type needs its own line there. The getter is stored without being called, so the start
// value is not fixed here.
template <class T>
Tweener To(TweenGetter<T> getter, TweenSetter<T> setter, T endValue, float duration) {
    auto core = std::make_shared<detail::TweenerCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    // Zero, negative and NaN durations all become 0, as each fails the comparison.
    core->duration = duration > 0.0f ? duration : 0.0f;
    return detail::Register<Tweener>(std::move(core));
}

template Tweener To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
template Tweener To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2, float);
template Tweener To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3, float);
template Tweener To<Quaternion>(TweenGetter<Quaternion>, TweenSetter<Quaternion>, Quaternion,
                                float);
template Tweener To<Color>(TweenGetter<Color>, TweenSetter<Color>, Color, float);

Tweener Punch(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const Vector3& direction,
              float duration, int vibrato, float elasticity) {
    auto core = std::make_shared<detail::PunchCore>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->duration = duration > 0.0f ? duration : 0.0f;
    // Takes the clamped duration, so the path and the core work from the same length.
    PunchPath path = MakePunchPath(direction, core->duration, vibrato, elasticity);
    core->offsets = std::move(path.offsets);
    core->legDurations = std::move(path.legDurations);
    return detail::Register<Tweener>(std::move(core));
}

Sequence CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    core->ease.ease = Ease::Linear;
    return detail::Register<Sequence>(std::move(core));
}

namespace {

// Matches by address, not by value. The predicate keeps a reference to `target`, so it must be
// used while that object lives and not stored.
TweenManager::Match ByTarget(const Object& target) {
    return [&target](const detail::TweenCore& core) { return core.target.get() == &target; };
}

// An empty id matches nothing; without the check it would match tweens whose own id is empty.
TweenManager::Match ById(const TweenId& id) {
    return [&id](const detail::TweenCore& core) { return !id.empty() && core.id == id; };
}

}  // namespace

int Kill(const Object& target, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Kill(ByTarget(target), complete) : 0;
}

int Kill(const TweenId& id, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Kill(ById(id), complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Kill([](const detail::TweenCore&) { return true; }, complete) : 0;
}

int Complete(const Object& target, bool withCallbacks) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Complete(ByTarget(target), withCallbacks) : 0;
}

int Complete(const TweenId& id, bool withCallbacks) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Complete(ById(id), withCallbacks) : 0;
}

bool IsTweening(const Object& target) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->Any(ByTarget(target));
}

bool IsTweening(const TweenId& id) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->Any(ById(id));
}

}  // namespace engine::Tweens
