#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace engine {

// Tweens of a transform; each has the transform as its target, so it dies with it and
// DOKill(transform) finds it.
Tweener DOMove(Transform& transform, const Vector3& endValue, float duration);
Tweener DOLocalMove(Transform& transform, const Vector3& endValue, float duration);
Tweener DOScale(Transform& transform, const Vector3& endValue, float duration);
Tweener DOScale(Transform& transform, float endValue, float duration);
Tweener DOScaleX(Transform& transform, float endValue, float duration);
// To Euler angles in degrees, each axis the short way round.
Tweener DORotate(Transform& transform, const Vector3& endEulerAngles, float duration);
Tweener DOLocalRotate(Transform& transform, const Vector3& endEulerAngles, float duration);

// Punches of the local scale, local position and local Euler angles (see MakePunchPath).
Tweener DOPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
Tweener DOPunchPosition(Transform& transform, const Vector3& punch, float duration,
                        int vibrato = 10, float elasticity = 1.0f);
Tweener DOPunchRotation(Transform& transform, const Vector3& punch, float duration,
                        int vibrato = 10, float elasticity = 1.0f);

// `end` moved by whole turns so that each axis turns at most half a turn from `start`.
Vector3 ShortestEulerEnd(const Vector3& start, const Vector3& end);

}  // namespace engine
