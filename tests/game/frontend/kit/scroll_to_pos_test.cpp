/*
 * Checks the paging arithmetic on its own, then a paged scroll view assembled in code. The fixture
 * wires a scroll rect, its content, two buttons and two arrow objects to one ScrollToPos. The
 * tests then either shift the content and have the pager look at it, or press the buttons and run
 * the frame loop. The results are read back from the pager's index, the arrows' active state and
 * the scroll position.
 */
#include "game/frontend/kit/scroll_to_pos.h"

#include <gtest/gtest.h>

#include "game/frontend/kit/pager_rules.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_rect.h"

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(PagerRulesTest, PageOfAContentOffset) {
    struct Case {
        float pagesMovedLeft;
        int page;
    };
    // Content moves left as pages advance, hence the minus sign below. The nearest page wins: 2.3
    // pages is x = -575 and gives page 2, 2.7 pages is x = -675 and gives page 3.
    const Case cases[] = {{0.0f, 0}, {0.4f, 0}, {0.6f, 1}, {2.3f, 2}, {2.7f, 3}, {4.0f, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(PagerRules::PageAt(-c.pagesMovedLeft * 250.0f, 250.0f), c.page)
            << c.pagesMovedLeft;
    EXPECT_EQ(PagerRules::PageAt(-500.0f, 0.0f), 0) << "no page width";

    EXPECT_FLOAT_EQ(PagerRules::ScrollPositionOf(0, 300.0f, 1200.0f), 0.0f);
    // Two pages of 300 are 600, and 600 / 1200 = 0.5.
    EXPECT_FLOAT_EQ(PagerRules::ScrollPositionOf(2, 300.0f, 1200.0f), 0.5f);
    // A content width of zero has to give 0, not the result of a division by zero.
    EXPECT_FLOAT_EQ(PagerRules::ScrollPositionOf(2, 300.0f, 0.0f), 0.0f);
}

// A 250-wide view over five pages laid side by side.
class ScrollToPosTest : public ::testing::Test {
protected:
    ScrollToPosTest() {
        engine::Screen::SetSize(800, 600);
        engine::GameObject& canvas = engine::CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& view = engine::CreateUIObject("View", &canvas.transform());
        // Pivots on the left edges, so the content sits at x = 0 on the first page.
        engine::RectTransformOf(view).SetLayout(
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {250, 100}});
        scroll = &view.AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        // Content has to stay where a test puts it, even at x = 300, which lies past the first
        // page.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        engine::GameObject& content = engine::CreateUIObject("Content", &view.transform());
        engine::RectTransform& contentRect = engine::RectTransformOf(content);
        contentRect.SetLayout({{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1250, 100}});
        scroll->SetContent(&contentRect);

        pager = &view.AddComponent<ScrollToPos>();
        pager->levelScroll = scroll;
        pager->initTransform = &contentRect;
        pager->btnNext =
            &engine::CreateUIObject("Next", &view.transform()).AddComponent<engine::Button>();
        pager->btnPrevious =
            &engine::CreateUIObject("Previous", &view.transform()).AddComponent<engine::Button>();
        pager->_next = &engine::CreateUIObject("NextArrow", &view.transform());
        pager->_pre = &engine::CreateUIObject("PreviousArrow", &view.transform());
        // The index of the last page, not the number of pages: 1250 / 250 = 5 pages, numbered 0 to
        // 4.
        pager->maxIndex = 4;
        pager->distance = 250.0f;
        pager->distanceScroll = 250.0f;
        runtime.Step(1.0f / 60.0f);
    }
    // Changes only x, then calls checkButton directly, so the index and arrows can be read at once
    // without running a frame.
    void MoveContentTo(float x) {
        engine::Transform& t = pager->initTransform->transform();
        t.SetLocalPosition(Vector3(x, t.localPosition().y, 0.0f));
        pager->checkButton(scroll->normalizedPosition());
    }

    // The runtime is declared before the tween manager, so it is built first and destroyed last.
    // The two pointers below own nothing.
    engine::Runtime runtime;
    engine::TweenManager tweens;
    engine::ScrollRect* scroll = nullptr;
    ScrollToPos* pager = nullptr;
};

TEST_F(ScrollToPosTest, ArrowsFollowThePageAndThePageStaysWithinItsPages) {
    MoveContentTo(-2.7f * 250.0f);
    EXPECT_EQ(pager->_index, 3);
    EXPECT_TRUE(pager->_pre->activeSelf());
    EXPECT_TRUE(pager->_next->activeSelf());
    MoveContentTo(-4.0f * 250.0f);
    EXPECT_EQ(pager->_index, 4);
    EXPECT_FALSE(pager->_next->activeSelf());
    MoveContentTo(0.0f);
    EXPECT_EQ(pager->_index, 0);
    EXPECT_FALSE(pager->_pre->activeSelf());
    MoveContentTo(300.0f);  // dragged past the first page
    // x = 300 is 1.2 pages on the wrong side of the first page, so the index has to be held at 0
    // instead of going negative.
    EXPECT_EQ(pager->_index, 0);

    pager->btnPrevious->onClick.Invoke();
    EXPECT_EQ(pager->_index, 0);
    // Seven steps from page 0 are three more than there are, so the index must stop at maxIndex.
    for (int i = 0; i < 7; ++i) pager->Next();
    EXPECT_EQ(pager->_index, 4);
}

TEST_F(ScrollToPosTest, NextScrollsTheViewToThePage) {
    pager->btnNext->onClick.Invoke();
    pager->btnNext->onClick.Invoke();
    runtime.Run(0.5f, 1.0f / 60.0f);
    EXPECT_EQ(pager->_index, 2);
    // The page offset is divided by the whole content width, 500 / 1250 = 0.4, and not by the 1000
    // the content can travel past the view.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 2.0f * 250.0f / 1250.0f);
}

}  // namespace
