#pragma once

#include <functional>
#include <type_traits>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_id.h"

namespace engine {

template <class T>
using TweenGetter = std::type_identity_t<std::function<T()>>;
template <class T>
using TweenSetter = std::type_identity_t<std::function<void(const T&)>>;

// Creating tweens and controlling them by target or id. Kill, Complete and IsTweening look at
// root tweens only (not those inside a sequence) and return how many they touched.
namespace Tweens {

// From the getter's value when the tween starts to `endValue`; T is float, Vector2, Vector3,
// Quaternion (the short way round) or Color.
template <class T>
Tweener To(TweenGetter<T> getter, TweenSetter<T> setter, T endValue, float duration);

// Punches the value by `direction` and back to where it started (see MakePunchPath).
Tweener Punch(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const Vector3& direction,
              float duration, int vibrato = 10, float elasticity = 1.0f);

// An empty timeline; it runs linearly unless given an ease.
Sequence CreateSequence();

// With `complete`, each tween first jumps to its end with its callbacks.
int Kill(const Object& target, bool complete = false);
int Kill(const TweenId& id, bool complete = false);
int KillAll(bool complete = false);
// See TweenHandle::Complete.
int Complete(const Object& target, bool withCallbacks = false);
int Complete(const TweenId& id, bool withCallbacks = false);
bool IsTweening(const Object& target);
bool IsTweening(const TweenId& id);

}  // namespace Tweens

// The same as Tweens::Kill and Tweens::Complete on a target.
inline int DOKill(const Object& target, bool complete = false) {
    return Tweens::Kill(target, complete);
}
inline int DOComplete(const Object& target, bool withCallbacks = false) {
    return Tweens::Complete(target, withCallbacks);
}

}  // namespace engine
