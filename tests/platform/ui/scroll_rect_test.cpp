/*
 * Drives a ScrollRect with pointer events and with its position setter, and checks where the
 * content ends up. ListScene supplies a masked view 200 high over content 1000 high, which leaves
 * 800 units of travel between normalised 1 at the top and 0 at the bottom. Dragging goes through
 * an EventSystem, which decides between a click and a scroll. Springing back and reporting changes
 * are checked after the scene's runtime has been stepped.
 */
#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_mask_2d.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;
using engine::testing_ui::UiScene;

namespace {

// A 200 x 200 vertical list in the middle of the screen whose content is 1000 high and starts
// at the top (normalised 1).
struct ListScene : UiScene {
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;

    explicit ListScene(ScrollRect::MovementType movement) {
        Image& viewImage = AddImage("view", {0, 0}, {200, 200});
        view = &viewImage.rectTransform();
        view->gameObject().AddComponent<RectMask2D>();
        scroll = &view->gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = movement;
        content = &AddRect(view->transform(), "content", {0, 0}, {0, 0});
        // The content hangs from the view's top edge by its own top edge, so its anchored y is the
        // distance scrolled: 0 at the top, 800 at the bottom. The normalised position is then 1 -
        // y / 800.
        content->SetLayout({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
        scroll->SetContent(content);
        // Lays everything out before a test reads or drags, as the travel depends on the sizes of
        // view and content.
        Canvas::ForceUpdateCanvases();
    }
};

TEST(ScrollRectTest, DraggingMovesTheContentAndEndsInsideTheRange) {
    struct Case {
        const char* name;
        ScrollRect::MovementType movement;
        // Pointer travel after the drag has begun; negative drags downwards.
        float dragUp;
        float whileDragging;  // normalised vertical position; below 0 or above 1: only the side
        float afterRelease;
    };
    using M = ScrollRect::MovementType;
    // Dragging 300 of the 800 units leaves 1 - 300 / 800 = 0.625. Dragging 1200 passes the end by
    // 400, which clamped movement cuts to 0 and elastic movement shows in part while held. The -1
    // and 2 are markers for the side, not positions to be reached.
    const Case cases[] = {
        {"clamped, part way", M::Clamped, 300, 0.625f, 0.625f},
        {"clamped, past the bottom", M::Clamped, 1200, 0.0f, 0.0f},
        {"clamped, past the top", M::Clamped, -500, 1.0f, 1.0f},
        {"elastic, past the bottom springs back", M::Elastic, 1200, -1.0f, 0.0f},
        {"elastic, past the top springs back", M::Elastic, -500, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene scene(c.movement);
        EventSystem events;
        EXPECT_FLOAT_EQ(scene.scroll->verticalNormalizedPosition(), 1.0f);

        // The drag takes over once the pointer has travelled the threshold; from there the
        // content follows it.
        events.PointerDown(0, {400, 300});
        // This first move only crosses the threshold. The content follows from y = 280, so dragUp
        // alone sets the distance scrolled.
        events.PointerMove(0, {400, 280});
        events.PointerMove(0, {400, 280 + c.dragUp});
        const float during = scene.scroll->verticalNormalizedPosition();
        if (c.whileDragging < 0.0f)
            EXPECT_LT(during, -0.01f);  // past the end while held
        else if (c.whileDragging > 1.0f)
            EXPECT_GT(during, 1.01f);
        else
            EXPECT_NEAR(during, c.whileDragging, 1e-4f);
        events.PointerUp(0, {400, 280 + c.dragUp});

        // A second of running time lets elastic content return to the nearest end; clamped content
        // must stay where it was released.
        scene.runtime.Run(1.0f);
        EXPECT_NEAR(scene.scroll->verticalNormalizedPosition(), c.afterRelease, 1e-3f);
    }
}

TEST(ScrollRectTest, DragOverAButtonScrollsInsteadOfClicking) {
    ListScene scene(ScrollRect::MovementType::Clamped);
    EventSystem events;
    int clicks = 0;
    Image& cell = scene.AddImage(scene.content->transform(), "cell", {0, 0}, {180, 100});
    cell.rectTransform().SetLayout({{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {180, 100}});
    cell.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Canvas::ForceUpdateCanvases();
    // The view covers 300 to 500 across and 200 to 400 up the screen, and the cell fills the top
    // 100 of it, so this is the middle of the cell.
    const Vector2 onCell{400, 350};

    events.PointerDown(0, onCell);
    events.PointerMove(0, onCell + Vector2(0, 5));  // under the drag threshold
    events.PointerUp(0, onCell + Vector2(0, 5));
    EXPECT_EQ(clicks, 1);

    events.PointerDown(0, onCell);
    // The button has the pointer until this move passes the threshold; from here the scroll takes
    // over, and the release must not count as a click.
    events.PointerMove(0, onCell + Vector2(0, 15));
    events.PointerMove(0, onCell + Vector2(0, 75));
    events.PointerUp(0, onCell + Vector2(0, 75));
    EXPECT_EQ(clicks, 1);
    // The content moves from where the drag began, 75 - 15 = 60, and not by the full 75.
    EXPECT_NEAR(scene.content->anchoredPosition().y, 60, 1e-3f);
}

TEST(ScrollRectTest, SettingTheNormalisedPositionMovesTheContentAndReports) {
    ListScene scene(ScrollRect::MovementType::Elastic);
    std::vector<Vector2> reported;
    scene.scroll->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p); });
    // Lets reports caused by the set-up arrive first, so that after the clear only the change made
    // below is counted.
    scene.runtime.Step(1.0f / 60.0f);
    reported.clear();

    scene.scroll->SetVerticalNormalizedPosition(0.25f);
    // A quarter of the travel is left below: (1 - 0.25) * 800 = 600.
    EXPECT_NEAR(scene.content->anchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scene.scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    scene.runtime.Step(1.0f / 60.0f);
    // One change gives exactly one report, carrying both axes. The assertion also guards the
    // indexing that follows.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-5f);
    // Content that fits the view horizontally reads as at its start.
    EXPECT_FLOAT_EQ(reported[0].x, 0.0f);
}

}  // namespace
