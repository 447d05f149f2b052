/*
 * Builds tweens that move, scale and rotate a transform by pairing a getter and a setter lambda
 * over it. Moves, scales and punches go through Tweens::To or Tweens::Punch, while rotations fill
 * a TweenerCore here because they need its adjustEnd hook. The lambdas hold a plain pointer to the
 * transform, so every tween also gets the transform as its target: that weak reference is what
 * ends the tween before a dead transform would be read or written.
 */
#include "platform/tween/transform_tweens.h"

#include <cmath>
#include <memory>

#include "platform/tween/tween_registry.h"
#include "platform/tween/tweener_core.h"
#include "platform/tween/tweens.h"

namespace engine {

namespace {

// Brings an angle difference into -180..180. fmod keeps the sign and leaves less than a full turn,
// so one correction is enough: 350 becomes -10, -270 becomes 90 and 540 becomes 180. Exactly half
// a turn keeps its direction.
float ShortestAngle(float delta) {
    delta = std::fmod(delta, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return delta;
}

Tweener RotateTween(Transform& transform, const Vector3& endEulerAngles, float duration,
                    bool local) {
    auto core = std::make_shared<detail::TweenerCore<Vector3>>();
    Transform* t = &transform;
    if (local) {
        core->getter = [t] { return t->localEulerAngles(); };
        core->setter = [t](const Vector3& e) { t->SetLocalRotation(Quaternion::Euler(e)); };
    } else {
        core->getter = [t] { return t->eulerAngles(); };
        core->setter = [t](const Vector3& e) { t->SetRotation(Quaternion::Euler(e)); };
    }
    // The start angles are known only at start-up, so the end is shifted then and not here. Going
    // from 350 to 10 the end becomes 370, a turn of 20 degrees instead of 340 backwards.
    core->adjustEnd = [](const Vector3& start, Vector3& end) {
        end = ShortestEulerEnd(start, end);
    };
    core->endValue = endEulerAngles;
    // A negative or NaN duration becomes 0, which the core treats as being at the end from its
    // first move.
    core->duration = duration > 0.0f ? duration : 0.0f;
    // Without a running manager the core comes back inactive and SetTarget leaves it unchanged.
    return detail::Register<Tweener>(std::move(core)).SetTarget(&transform);
}

}  // namespace

// Works per axis and may return angles outside 0..360; that is wanted, since the components are
// interpolated as plain numbers.
Vector3 ShortestEulerEnd(const Vector3& start, const Vector3& end) {
    return {start.x + ShortestAngle(end.x - start.x), start.y + ShortestAngle(end.y - start.y),
            start.z + ShortestAngle(end.z - start.z)};
}

Tweener DOMove(Transform& transform, const Vector3& endValue, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->position(); },
                               [t](const Vector3& p) { t->SetPosition(p); }, endValue, duration)
        .SetTarget(&transform);
}

Tweener DOLocalMove(Transform& transform, const Vector3& endValue, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->localPosition(); },
                               [t](const Vector3& p) { t->SetLocalPosition(p); }, endValue,
                               duration)
        .SetTarget(&transform);
}

Tweener DOScale(Transform& transform, const Vector3& endValue, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->localScale(); },
                               [t](const Vector3& s) { t->SetLocalScale(s); }, endValue, duration)
        .SetTarget(&transform);
}

Tweener DOScale(Transform& transform, float endValue, float duration) {
    return DOScale(transform, Vector3(endValue, endValue, endValue), duration);
}

Tweener DOScaleX(Transform& transform, float endValue, float duration) {
    Transform* t = &transform;
    return Tweens::To<float>([t] { return t->localScale().x; },
                             [t](const float& x) {
                                 // The scale is read afresh on each write and only x is replaced,
                                 // so changes made to y and z while the tween runs are kept.
                                 Vector3 s = t->localScale();
                                 s.x = x;
                                 t->SetLocalScale(s);
                             },
                             endValue, duration)
        .SetTarget(&transform);
}

Tweener DORotate(Transform& transform, const Vector3& endEulerAngles, float duration) {
    return RotateTween(transform, endEulerAngles, duration, false);
}

Tweener DOLocalRotate(Transform& transform, const Vector3& endEulerAngles, float duration) {
    return RotateTween(transform, endEulerAngles, duration, true);
}

Tweener DOPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                     float elasticity) {
    Transform* t = &transform;
    return Tweens::Punch([t] { return t->localScale(); },
                         [t](const Vector3& s) { t->SetLocalScale(s); }, punch, duration, vibrato,
                         elasticity)
        .SetTarget(&transform);
}

Tweener DOPunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                        float elasticity) {
    Transform* t = &transform;
    return Tweens::Punch([t] { return t->localPosition(); },
                         [t](const Vector3& p) { t->SetLocalPosition(p); }, punch, duration,
                         vibrato, elasticity)
        .SetTarget(&transform);
}

Tweener DOPunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato,
                        float elasticity) {
    Transform* t = &transform;
    // The angles get no short-way adjustment as in RotateTween; they are handed to
    // Quaternion::Euler in degrees as they come.
    return Tweens::Punch([t] { return t->localEulerAngles(); },
                         [t](const Vector3& e) { t->SetLocalRotation(Quaternion::Euler(e)); },
                         punch, duration, vibrato, elasticity)
        .SetTarget(&transform);
}

}  // namespace engine
