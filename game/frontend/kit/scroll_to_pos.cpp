/*
 * Turns arrow clicks into animated page scrolls and reads the page back from where the content
 * stands. The two directions share _index: the arrows move it and scroll to it, and each change
 * the scroll view reports sets it again through checkButton, so dragging and the arrows stay in
 * step.
 */
#include "game/frontend/kit/scroll_to_pos.h"

#include "game/frontend/kit/pager_rules.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

void ScrollToPos::Start() {
    if (btnNext) {
        // Clearing first leaves one handler on the button, so a click moves one page.
        btnNext->onClick.RemoveAllListeners();
        btnNext->onClick.AddListener([this] { Next(); });
    }
    if (btnPrevious) {
        btnPrevious->onClick.RemoveAllListeners();
        btnPrevious->onClick.AddListener([this] { Pre(); });
    }
    if (levelScroll)
        levelScroll->onValueChanged.AddListener(
            [this](engine::Vector2 position) { checkButton(position); });
}

void ScrollToPos::Next() {
    _index = PagerRules::ClampPage(_index + 1, maxIndex);
    ScrollToPoss(kPageSeconds);
}

void ScrollToPos::Pre() {
    _index = PagerRules::ClampPage(_index - 1, maxIndex);
    ScrollToPoss(kPageSeconds);
}

void ScrollToPos::ScrollToPoss(float _time) {
    if (!levelScroll) return;
    const float width = initTransform ? initTransform->rect().width : 0.0f;
    // With distanceScroll 300 and a content 1200 wide, page 2 scrolls to 300 x 2 / 1200 = 0.5.
    const float target = PagerRules::ScrollPositionOf(_index, distanceScroll, width);
    engine::DONormalizedPos(*levelScroll, engine::Vector2(target, 0.0f), _time);
}

void ScrollToPos::checkButton(const engine::Vector2& /*position*/) {
    if (!initTransform) return;
    const float x = initTransform->transform().localPosition().x;
    _index = PagerRules::ClampPage(PagerRules::PageAt(x, distance), maxIndex);
    if (_index <= 0) {
        if (_pre) _pre->SetActive(false);
    } else if (_index < maxIndex) {
        if (_pre) _pre->SetActive(true);
        if (_next) _next->SetActive(true);
    }
    // Tested apart from the chain above, so a single page (maxIndex 0) hides both arrows.
    if (_index >= maxIndex && _next) _next->SetActive(false);
}
