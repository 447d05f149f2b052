/*
 * Feeds pointer downs, moves and ups into an event system over small UI scenes and checks which
 * objects hear about them. A position is raycast against the laid-out graphics, the topmost hit is
 * chosen, and the event travels from there up the parents to a handler. Layout must therefore be
 * current before the first pointer call, which is why the scenes call ForceUpdateCanvases or step
 * the runtime. Probe components record the order of events, while Button listeners count finished
 * clicks.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;
using engine::testing_ui::UiScene;

namespace {

using Log = std::vector<std::string>;

// Writes "<object> <event>" for every pointer event it gets.
class Probe : public Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
public:
    // The log is held by reference so that several probes share one sequence; that makes the order
    // of events across objects comparable. It must outlive the events sent to the probe.
    explicit Probe(Log& log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }

private:
    void Write(const char* event) { log_.push_back(gameObject().name() + " " + event); }
    Log& log_;
};

// Screen centre of a rectangle placed by UiScene (canvas centre at 400, 300).
Vector2 At(float x, float y) {
    // Turns an offset from the canvas centre, as used when placing images, into a screen position:
    // At(60, 0) is (460, 300).
    return {400 + x, 300 + y};
}

// Presses and releases at one spot without a move before it, so the press itself has to update the
// hover. That is why the logs show an enter ahead of the first down.
void Tap(EventSystem& events, Vector2 position) {
    events.PointerDown(0, position);
    events.PointerUp(0, position);
}

TEST(EventSystemTest, ThePressGoesToTheTopmostGraphicOnly) {
    UiScene scene;
    EventSystem events;
    Log log;
    scene.AddImage("back", {0, 0}, {200, 200}).gameObject().AddComponent<Probe>(log);
    scene.AddImage("front", {50, 0}, {100, 100}).gameObject().AddComponent<Probe>(log);
    Canvas::ForceUpdateCanvases();

    // The point lies in both images: the back one spans -100 to 100 and the front one 0 to 100 in
    // x. The later sibling is on top and takes the whole press.
    Tap(events, At(60, 0));
    EXPECT_EQ(log, (Log{"front enter", "front down", "front up", "front click"}));
    log.clear();
    // Leaves the front image for a part of the back one that is not covered. The exit and enter
    // come from this move, so the tap that follows adds no second enter.
    events.PointerMove(0, At(-60, 0));
    Tap(events, At(-60, 0));
    EXPECT_EQ(log, (Log{"front exit", "back enter", "back down", "back up", "back click"}));
}

TEST(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler) {
    UiScene scene;
    EventSystem events;
    Log log;
    Image& button = scene.AddImage("button", {0, 0}, {200, 80});
    button.gameObject().AddComponent<Probe>(log);
    // Has no probe of its own. It is the graphic that gets hit, so the button hears the press only
    // because events climb to the parent.
    scene.AddImage(button.transform(), "label", {0, 0}, {100, 40});
    Canvas::ForceUpdateCanvases();

    Tap(events, At(0, 0));
    // Enter goes to the hit and each parent; the rest to the first one that handles it.
    EXPECT_EQ(log, (Log{"button enter", "button down", "button up", "button click"}));
    log.clear();
    // 90 is inside the button's half width of 100 but outside the label's 50. The hit object
    // changes while the button stays in the hovered chain, so it must get neither an exit nor
    // another enter.
    events.PointerMove(0, At(90, 0));  // still on the button, off the label
    EXPECT_TRUE(log.empty());
}

TEST(EventSystemTest, ClickNeedsTheReleaseOverThePressedTarget) {
    struct Case {
        const char* name;
        Vector2 release;
        int clicksOnA;
        int clicksOnB;
    };
    const Case cases[] = {
        {"released over the same button", At(-100, 5), 1, 0},
        {"released over another button", At(100, 0), 0, 0},
        {"released over nothing", At(0, 250), 0, 0},
    };
    // A new scene and event system per case keeps hover and press state from leaking into the next
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        EventSystem events;
        int clicksA = 0, clicksB = 0;
        scene.AddImage("a", {-100, 0}, {80, 80})
            .gameObject()
            .AddComponent<Button>()
            .onClick.AddListener([&] { ++clicksA; });
        scene.AddImage("b", {100, 0}, {80, 80})
            .gameObject()
            .AddComponent<Button>()
            .onClick.AddListener([&] { ++clicksB; });
        Canvas::ForceUpdateCanvases();
        // The press always lands on a; only the release point varies. A release at y + 5 is still
        // within its half height of 40 and clicks. Over b nothing clicks, because b never received
        // the press.
        events.PointerDown(0, At(-100, 0));
        events.PointerMove(0, c.release);
        events.PointerUp(0, c.release);
        EXPECT_EQ(clicksA, c.clicksOnA);
        EXPECT_EQ(clicksB, c.clicksOnB);
    }
}

TEST(EventSystemTest, AFullScreenBlockerStopsEverythingBelowIt) {
    UiScene scene;
    EventSystem events;
    int clicks = 0;
    scene.AddImage("button", {0, 0}, {100, 100})
        .gameObject()
        .AddComponent<Button>()
        .onClick.AddListener([&] { ++clicks; });
    // A zero size with anchors from (0, 0) to (1, 1) stretches over the whole canvas.
    Image& blocker = scene.AddImage("blocker", {0, 0}, {0, 0});
    blocker.rectTransform().SetAnchorMin({0, 0});
    blocker.rectTransform().SetAnchorMax({1, 1});
    // Fully transparent, yet it still has to catch the pointer: raycasting depends on the raycast
    // target flag and not on visible colour.
    blocker.SetColor(Color::clear());
    Canvas::ForceUpdateCanvases();

    Tap(events, At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    events.PointerMove(0, At(300, 250));
    EXPECT_TRUE(events.IsPointerOverGameObject(0));  // a corner is still covered

    blocker.SetRaycastTarget(false);
    // Refreshes the hover without a pointer move. The pointer still rests in the corner at (700,
    // 550), where nothing is left to hit once the blocker lets raycasts through.
    events.Process();
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
    Tap(events, At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, CanvasGroupsPassRaycastsThroughOrDisableWidgets) {
    struct Case {
        const char* name;
        bool blocksRaycasts;
        bool interactable;
        bool ignoreParentGroups;
        int topClicks;
        int bottomClicks;
    };
    // The flags are blocksRaycasts, interactable and ignoreParentGroups, followed by the clicks
    // expected on the top and bottom buttons. Both buttons cover the tapped point. A group that
    // blocks but is not interactable swallows the press, so neither count rises.
    const Case cases[] = {
        {"default group", true, true, false, 1, 0},
        {"not interactable: blocks but does not click", true, false, false, 0, 0},
        {"not blocking: the press falls through", false, true, false, 0, 1},
        {"inner group ignores the outer one", false, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        EventSystem events;
        int top = 0, bottom = 0;
        scene.AddImage("bottom", {0, 0}, {100, 100})
            .gameObject()
            .AddComponent<Button>()
            .onClick.AddListener([&] { ++bottom; });
        RectTransform& panel = scene.AddRect("panel", {0, 0}, {300, 300});
        auto& group = panel.gameObject().AddComponent<CanvasGroup>();
        // These settings sit on the panel, so they reach the top button only by inheritance; the
        // bottom button is outside the group.
        group.SetBlocksRaycasts(c.blocksRaycasts);
        group.SetInteractable(c.interactable);
        Image& topImage = scene.AddImage(panel.transform(), "top", {0, 0}, {100, 100});
        topImage.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++top; });
        if (c.ignoreParentGroups)
            topImage.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
        Canvas::ForceUpdateCanvases();
        Tap(events, At(0, 0));
        EXPECT_EQ(top, c.topClicks);
        EXPECT_EQ(bottom, c.bottomClicks);
    }
}

TEST(EventSystemTest, HigherSortingOrderCanvasIsHitFirst) {
    UiScene scene;
    EventSystem events;
    Log log;
    scene.AddImage("low", {0, 0}, {100, 100}).gameObject().AddComponent<Probe>(log);
    scene.canvas->sortingOrder = 5;
    GameObject& overlay = CreateUIObject("Overlay");
    overlay.AddComponent<Canvas>().sortingOrder = 10;
    overlay.AddComponent<GraphicRaycaster>();
    scene.AddImage(overlay.transform(), "high", {0, 0}, {100, 100})
        .gameObject()
        .AddComponent<Probe>(log);
    Canvas::ForceUpdateCanvases();

    const auto hits = events.RaycastAll(At(0, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "high");
    EXPECT_EQ(hits[1].gameObject->name(), "low");

    // Dropping from 10 to 0 puts the overlay below the scene's 5. No canvas update follows, so the
    // raycast has to read the sorting order at the time of the call.
    overlay.GetComponent<Canvas>()->sortingOrder = 0;
    EXPECT_EQ(events.RaycastAll(At(0, 0))[0].gameObject->name(), "low");
}

TEST(EventSystemTest, HandlerDestroyingItsObjectEndsThePressSafely) {
    UiScene scene;
    EventSystem events;
    Image& button = scene.AddImage("button", {0, 0}, {100, 100});
    // The listener destroys the pressed object while its click is still being delivered. The
    // button reference is dangling from then on and must not be used again in this test.
    button.gameObject().AddComponent<Button>().onClick.AddListener(
        [&] { Object::DestroyImmediate(&button.gameObject()); });
    Canvas::ForceUpdateCanvases();

    Tap(events, At(0, 0));
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
    events.Process();
    Tap(events, At(0, 0));  // nothing left to hit; no stale object is touched
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
}

TEST(EventSystemTest, TheFrameRechecksHoverAfterTheUiMovesUnderAStillPointer) {
    UiScene scene;
    UISystem ui;
    scene.runtime.AddSystem(&ui);
    Log log;
    Image& card = scene.AddImage("card", {-200, 0}, {100, 100});
    card.gameObject().AddComponent<Probe>(log);
    // The card spans -250 to -150 in x, so the pointer at the centre starts outside it. It is not
    // moved again in this test.
    ui.events().PointerMove(0, At(0, 0));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());

    card.rectTransform().SetAnchoredPosition({0, 0});
    // The frame alone must notice that the card now lies under the pointer.
    scene.runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(log, (Log{"card enter"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());

    // A wider screen moves the centred card away; input sees the layout of the frame before.
    Screen::SetSize(1200, 600);
    // The pointer stays at (400, 300) while the centre shifts to (600, 300), so the card spans 550
    // to 650. The first step lays out the new size and the second one sees it and sends the exit.
    scene.runtime.Step(1.0f / 60.0f);
    scene.runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(log, (Log{"card enter", "card exit"}));
    // The system is declared after the scene and so is destroyed before it; it has to be
    // unregistered while it still exists.
    scene.runtime.RemoveSystem(&ui);
}

}  // namespace
