#pragma once

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// Tweens of UI widgets. A rectangle's tweens have the object's Transform as their target (the
// rectangle is that transform's layout), so its moves, scales and turns are found together by
// the RectTransform overloads below; the others have the widget as their target.
Tweener DOAnchorPos(RectTransform& rect, const Vector2& endValue, float duration);
Tweener DOFade(CanvasGroup& group, float endAlpha, float duration);
// Image and Text are graphics.
Tweener DOFade(Graphic& graphic, float endAlpha, float duration);
Tweener DOColor(Graphic& graphic, const Color& endValue, float duration);
Tweener DOFillAmount(Image& image, float endValue, float duration);
// Sets the value as a drag would, so the slider's value listeners hear each step.
Tweener DOValue(Slider& slider, float endValue, float duration);
Tweener DONormalizedPos(ScrollRect& scroll, const Vector2& endValue, float duration);

int DOKill(const RectTransform& rect, bool complete = false);
int DOComplete(const RectTransform& rect, bool withCallbacks = false);

namespace Tweens {
int Kill(const RectTransform& rect, bool complete = false);
int Complete(const RectTransform& rect, bool withCallbacks = false);
bool IsTweening(const RectTransform& rect);
}  // namespace Tweens

}  // namespace engine
