#pragma once

#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

// Pages a horizontal scroll view with next and previous arrows, hidden at the ends.
class ScrollToPos : public engine::Component {
public:
    static constexpr float kPageSeconds = 0.4f;

    engine::WeakRef<engine::ScrollRect> levelScroll;
    // The scroll view's content.
    engine::WeakRef<engine::RectTransform> initTransform;
    int _index = 0;
    engine::WeakRef<engine::Button> btnNext;
    engine::WeakRef<engine::Button> btnPrevious;
    engine::WeakRef<engine::GameObject> _next;
    engine::WeakRef<engine::GameObject> _pre;
    int maxIndex = 0;
    // Page width in content units.
    float distance = 0.0f;
    // Scroll distance of one page in content units.
    float distanceScroll = 0.0f;

    // Binds the arrows and follows the scroll view.
    void Start() override;

    // One page on or back; the page stays within 0..maxIndex.
    void Next();
    void Pre();
    // Scrolls to the current page over `_time` seconds.
    void ScrollToPoss(float _time);
    // Takes the page from the content's position and shows the arrows that apply.
    void checkButton(const engine::Vector2& position);
};
