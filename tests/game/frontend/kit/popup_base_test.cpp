/*
 * Checks how a popup moves between shown and hidden, above all when one change interrupts the
 * other. Hooks, listeners and passed-in actions all write to one list of texts, so a test compares
 * the order they ran in as well as the end state. Time moves only through the scene's Run, whose
 * length decides whether an animation is caught midway or has finished. The last test checks the
 * off-screen positions that sliding popups travel to.
 */
#include "game/frontend/kit/popup_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frontend/screens/ui_manager.h"
#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/frontend/screens/frontend_scene.h"

using namespace frontend_testing;
using engine::Vector2;

namespace {

using Events = std::vector<std::string>;

// Writes every hook, handler and action into one list, in the order they run.
class RecordingPopup : public PopupBase {
public:
    // Set this before the popup is shown or hidden: the hooks write through it without a null
    // check.
    Events* events = nullptr;
    void _OnShowStart() override { events->push_back("hook show start"); }
    void _OnShowCompleted() override { events->push_back("hook show completed"); }
    void _OnHideStart() override { events->push_back("hook hide start"); }
};

// Notes that its creation hook ran.
class AwakeProbe : public engine::Component {
public:
    bool awoken = false;
    void Awake() override { awoken = true; }
};

class PopupBaseTest : public ::testing::Test {
protected:
    // Builds a popup of 400 x 300 that logs to the fixture's list. Without fades it keeps the
    // default settings, which slide it; with fades it starts at its parent's position, so only its
    // alpha changes.
    RecordingPopup& MakePopup(bool fades) {
        engine::GameObject& object = engine::CreateUIObject("Popup", &scene.manager().transform());
        engine::RectTransformOf(object).SetSizeDelta(Vector2(400, 300));
        auto& popup = object.AddComponent<RecordingPopup>();
        popup.events = &events;
        if (fades) {
            popup.animationIn = PopupAnim::FadeIn;
            popup.positionStart = MoveDirection::ParentPosition;
        }
        popup.Awake();  // settings above are the editor's: let the creation hook see them
        popup.onShowStart.AddListener([this] { events.push_back("handler show start"); });
        popup.onShowCompleted.AddListener([this] { events.push_back("handler show completed"); });
        popup.onHideStart.AddListener([this] { events.push_back("handler hide start"); });
        popup.onHideCompleted.AddListener([this] { events.push_back("handler hide completed"); });
        return popup;
    }
    Action Note(std::string text) {
        // The text is captured by value because the action runs long after the argument is gone.
        return [this, text] { events.push_back(text); };
    }

    FrontendScene scene;
    Events events;
};

TEST_F(PopupBaseTest, HideDuringShowCompletesTheShowFirstThenSlidesOut) {
    RecordingPopup& popup = MakePopup(false);
    popup.Show(Note("action show start"), Note("action show completed"),
               Note("stored hide action"));
    // Short enough to leave the show unfinished, so the hide has something to interrupt.
    scene.Run(0.1f);
    popup.Hide(Note("hide completed action"));
    scene.Run(1.1f);

    // The show runs action, handler, hook, while the hide announces itself hook first. Only then
    // is the cut-off show completed, with its three calls in the usual order. Once the slide out
    // ends, the action stored by Show runs before the one given to Hide, with the handler between
    // them.
    const Events expected = {
        "action show start",      "handler show start",    "hook show start",
        "hook hide start",        "handler hide start",    "action show completed",
        "handler show completed", "hook show completed",   "stored hide action",
        "handler hide completed", "hide completed action",
    };
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(popup.isShow);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // 360 + 150 + 200 below the centre of a 1280 x 720 root.
    EXPECT_EQ(popup.rectTransform->anchoredPosition(), Vector2(0, -710));
}

TEST_F(PopupBaseTest, ShowDuringHideFinishesTheHideAndEndsShown) {
    for (const bool fades : {false, true}) {
        SCOPED_TRACE(fades ? "fading popup" : "sliding popup");
        events.clear();
        RecordingPopup& popup = MakePopup(fades);
        popup.Show({}, {}, Note("first stored hide action"));
        scene.Run(0.5f);
        popup.Hide(Note("hide completed action"));
        // The hide is still running at this point: a full slide out is given 1.1 seconds
        // elsewhere.
        scene.Run(0.2f);
        // Drops the first show and the start of the hide, leaving just what the second Show sets
        // off.
        events.clear();

        popup.Show(Note("second show start"), Note("second show completed"),
                   Note("second stored hide action"));
        const Events interrupted = {"first stored hide action", "handler hide completed",
                                    "hide completed action"};
        // Compared straight after Show, with no frame run: the old hide is finished inside the
        // call, while the new show's own start action has not run yet.
        EXPECT_EQ(events, interrupted);
        scene.Run(0.5f);
        EXPECT_TRUE(popup.isShow);
        EXPECT_TRUE(popup.gameObject().activeSelf());
        EXPECT_EQ(events.back(), "hook show completed");
        if (fades) {
            EXPECT_EQ(popup.canvasGroup->alpha(), 1.0f);
        } else {
            EXPECT_EQ(popup.rectTransform->anchoredPosition(), Vector2(0, 0));
        }

        // The action handed to the second show is the one the next hide runs.
        events.clear();
        popup.Hide();
        scene.Run(1.1f);
        // Entries 0 and 1 are the hook and handler for the start of the hide, so the stored action
        // comes at index 2.
        EXPECT_EQ(events[2], "second stored hide action");
        // Removed at once, so the sliding popup is gone before the fading one is built.
        engine::Object::DestroyImmediate(&popup.gameObject());
    }
}

TEST_F(PopupBaseTest, APopupPutAwayOrBuiltInactiveIsUpOnlyOnceShown) {
    for (const bool builtActive : {true, false}) {
        SCOPED_TRACE(builtActive ? "built active and put away" : "built inactive");
        RecordingPopup* popup = nullptr;
        AwakeProbe* probe = nullptr;
        {
            // Holds back the creation hooks until the block closes, so the popup is put away or
            // made inactive before any of its parts wake.
            engine::BuildScope scope;
            engine::GameObject& object =
                engine::CreateUIObject("Popup", &scene.manager().transform());
            engine::RectTransformOf(object).SetSizeDelta(Vector2(400, 300));
            popup = &object.AddComponent<RecordingPopup>();
            // The list is not read in this test, but the hooks that Show calls need somewhere to
            // write.
            popup->events = &events;
            probe =
                &engine::CreateUIObject("Child", &object.transform()).AddComponent<AwakeProbe>();
            if (builtActive)
                popup->PutAwayUntilShown();
            else
                object.SetActive(false);
        }
        scene.Run(kFrame);
        EXPECT_FALSE(popup->gameObject().activeSelf()) << "put away before the frame draws";
        EXPECT_FALSE(popup->isShow);
        // Built active, its parts woke with the build, as the screens' set-up expects.
        EXPECT_EQ(probe->awoken, builtActive);

        // The first show, which wakes a popup built inactive, keeps it up.
        popup->Show();
        scene.Run(0.5f);
        EXPECT_TRUE(popup->gameObject().activeSelf());
        EXPECT_TRUE(popup->isShow);
        EXPECT_EQ(popup->rectTransform->anchoredPosition(), Vector2(0, 0));
        EXPECT_TRUE(probe->awoken);
        engine::Object::DestroyImmediate(&popup->gameObject());
    }
    // One shown before the frame stays up.
    RecordingPopup& popup = MakePopup(false);
    // Put-away and show fall within one frame here, and the show has to win.
    popup.PutAwayUntilShown();
    popup.Show();
    scene.Run(kFrame);
    EXPECT_TRUE(popup.gameObject().activeSelf());
}

TEST_F(PopupBaseTest, FadingPopupFadesInPlaceAndAddsItsGroupAlpha) {
    RecordingPopup& popup = MakePopup(true);
    ASSERT_TRUE(popup.fades());
    // The test adds no group itself, so the popup must have made its own.
    ASSERT_NE(popup.canvasGroup, nullptr);
    popup.Show();
    // The fade is caught partway: 0.2 seconds is too short to finish it, while 0.5 is enough in
    // the test above.
    scene.Run(0.2f);
    const float midway = popup.canvasGroup->alpha();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    // ParentPosition: the root's own anchored position, the canvas centre.
    EXPECT_EQ(popup.rectTransform->anchoredPosition(), Vector2(0, 0));
}

TEST_F(PopupBaseTest, AnimationsRunOnRealTimeWhenTheGameIsStopped) {
    RecordingPopup& popup = MakePopup(false);
    // With the scale at 0 scaled time stands still, so an animation that used it would never
    // complete.
    engine::Time::SetTimeScale(0.0f);
    popup.Show({}, Note("shown"));
    scene.Run(0.5f);
    EXPECT_EQ(events.back(), "hook show completed");
    popup.Hide(Note("hidden"));
    scene.Run(1.1f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // The scale is set through a static call, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PopupBaseTest, OffScreenPositionsFollowTheRootAndThePopup) {
    engine::GameObject& object = engine::CreateUIObject("Panel", &scene.manager().transform());
    engine::RectTransform& rect = engine::RectTransformOf(object);
    rect.SetSizeDelta(Vector2(400, 300));
    // The pivot sits off centre so that its share shows in the sums: a centred one would give 640
    // + 200 + 200 = 1040 across and 360 + 150 + 200 = 710 up. Opposite edges use the same sum with
    // the sign changed.
    rect.SetPivot(Vector2(0.0f, 1.0f));
    struct Case {
        MoveDirection direction;
        Vector2 expected;
    };
    // Horizontal 640 + 400 x 0 + 200, vertical 360 + 300 x 1 + 200.
    const Case cases[] = {
        {MoveDirection::ParentPosition, {0, 0}},    {MoveDirection::TopScreenEdge, {0, 860}},
        {MoveDirection::RightScreenEdge, {840, 0}}, {MoveDirection::BottomScreenEdge, {0, -860}},
        {MoveDirection::LeftScreenEdge, {-840, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIManager::GetPosBy(&rect, c.direction), c.expected)
            << static_cast<int>(c.direction);

    engine::LogCapture log;
    // A value outside the named directions falls to the default branch, which warns and answers
    // with zero.
    EXPECT_EQ(UIManager::GetPosBy(&rect, static_cast<MoveDirection>(9)), Vector2(0, 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[UIManager] This should not happen! DoMoveIn in UIAnimator went to "
                             "the default setting!"));
    // A null rect is answered with zero and an error line instead of a crash.
    EXPECT_EQ(UIManager::GetPosBy(nullptr, MoveDirection::TopScreenEdge), Vector2(0, 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UIManager] GetPosition: "));
}

}  // namespace
