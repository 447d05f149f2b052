/*
 * Turns widget properties into tweens: each creator gives Tweens::To a getter and setter for one
 * property, then tags the result with a target by which it can be killed or completed. The
 * closures hold plain pointers, so the widget must be alive whenever the tween steps. Control by
 * rectangle searches under two targets, the Transform and the RectTransform itself, and combines
 * the answers.
 */
#include "platform/tween/ui_tweens.h"

#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace engine {

// Filed under the Transform, so the Object overload of Kill does not find it when given the
// RectTransform; the RectTransform overload does.
Tweener DOAnchorPos(RectTransform& rect, const Vector2& endValue, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<Vector2>([r] { return r->anchoredPosition(); },
                               [r](const Vector2& p) { r->SetAnchoredPosition(p); }, endValue,
                               duration)
        .SetTarget(&rect.transform());
}

Tweener DOFade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To<float>([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); },
                             endAlpha, duration)
        .SetTarget(&group);
}

Tweener DOFade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<float>([g] { return g->color().a; },
                             [g](const float& a) {
                                 // Reads the colour again on each step and replaces only its
                                 // alpha, so red, green and blue set by others meanwhile are kept.
                                 Color c = g->color();
                                 c.a = a;
                                 g->SetColor(c);
                             },
                             endAlpha, duration)
        .SetTarget(&graphic);
}

// Writes alpha along with the other channels, so it competes with a DOFade running on the same
// graphic.
Tweener DOColor(Graphic& graphic, const Color& endValue, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<Color>([g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); },
                             endValue, duration)
        .SetTarget(&graphic);
}

Tweener DOFillAmount(Image& image, float endValue, float duration) {
    Image* i = &image;
    return Tweens::To<float>([i] { return i->fillAmount(); },
                             [i](const float& f) { i->SetFillAmount(f); }, endValue, duration)
        .SetTarget(&image);
}

Tweener DOValue(Slider& slider, float endValue, float duration) {
    Slider* s = &slider;
    return Tweens::To<float>([s] { return s->value(); }, [s](const float& v) { s->SetValue(v); },
                             endValue, duration)
        .SetTarget(&slider);
}

// Filed under the ScrollRect, so killing by the object's RectTransform leaves it running.
Tweener DONormalizedPos(ScrollRect& scroll, const Vector2& endValue, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To<Vector2>([s] { return s->normalizedPosition(); },
                               [s](const Vector2& p) { s->SetNormalizedPosition(p); }, endValue,
                               duration)
        .SetTarget(&scroll);
}

int DOKill(const RectTransform& rect, bool complete) {
    return Tweens::Kill(rect, complete);
}

int DOComplete(const RectTransform& rect, bool withCallbacks) {
    return Tweens::Complete(rect, withCallbacks);
}

namespace Tweens {

// Tweens aimed at the rectangle itself count too, for callers that set it as their target.
int Kill(const RectTransform& rect, bool complete) {
    // The casts pick the Object overload; without the one on `rect` this function would call
    // itself endlessly. A tween has one target, so the sum does not count it twice: two aimed at
    // the Transform and one at the rectangle give 3.
    return Kill(static_cast<const Object&>(rect.transform()), complete) +
           Kill(static_cast<const Object&>(rect), complete);
}

int Complete(const RectTransform& rect, bool withCallbacks) {
    return Complete(static_cast<const Object&>(rect.transform()), withCallbacks) +
           Complete(static_cast<const Object&>(rect), withCallbacks);
}

bool IsTweening(const RectTransform& rect) {
    // The casts matter as in Kill, and the second search runs only when the first finds nothing.
    return IsTweening(static_cast<const Object&>(rect.transform())) ||
           IsTweening(static_cast<const Object&>(rect));
}

}  // namespace Tweens
}  // namespace engine
