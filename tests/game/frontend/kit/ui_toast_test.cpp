#include "game/frontend/kit/ui_toast.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/frontend/kit/ui_sound_player.h"
#include "game/frontend/screens/garage/ui_garage.h"
#include "platform/device/vibration.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/frontend_scene.h"

using namespace frontend_testing;

namespace {

// Keeps each request in order and plays nothing, so a test can check which sound was asked for and
// how often.
class RecordingSounds : public UISoundPlayer {
public:
    std::vector<UISound> played;
    void Play(UISound sound) override { played.push_back(sound); }
};

class UIToastTest : public ::testing::Test {
protected:
    UIToastTest() {
        // The record is static and would otherwise still hold the requests of an earlier test.
        engine::Handheld::ResetVibrationRecord();
        UISoundPlayer::SetCurrent(&sounds);
    }
    // The current player is a global pointer to a member of this fixture, so it is cleared before
    // that member is destroyed.
    ~UIToastTest() override { UISoundPlayer::SetCurrent(nullptr); }

    UIToast& toast() { return *scene.ui.toast; }

    FrontendScene scene;
    RecordingSounds sounds;
};

TEST_F(UIToastTest, EachTypePlaysItsFeedbackOnceShown) {
    struct Case {
        ToastType type;
        std::optional<UISound> sound;
        int vibrations;
    };
    // An empty sound means none is expected. The value 7 matches none of the rows above it and is
    // treated like a notice: its sound, and no vibration.
    const Case cases[] = {
        {ToastType::Notice, UISound::ToastNotice, 0},
        {ToastType::Error, UISound::ToastError, 1},
        {ToastType::MuteSound, std::nullopt, 0},
        {static_cast<ToastType>(7), UISound::ToastNotice, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        sounds.played.clear();
        engine::Handheld::ResetVibrationRecord();
        // The last three arguments are the time before the hide, whether touches are blocked and
        // whether the toast hides by itself.
        toast().Toast("Not enough money", false, c.type, 0.5f, false, true);
        EXPECT_TRUE(sounds.played.empty()) << "feedback waits for the show to complete";
        // Long enough for the show to complete, yet short of the 0.5 s after which the toast
        // hides.
        scene.Run(0.3f);
        EXPECT_EQ(sounds.played.size(), c.sound ? 1u : 0u);
        // A failed EXPECT does not end the test, so the list is checked again before front(),
        // which is undefined on an empty vector.
        if (c.sound && !sounds.played.empty()) {
            EXPECT_EQ(sounds.played.front(), *c.sound);
        }
        EXPECT_EQ(engine::Handheld::vibrationRequests(), c.vibrations);
        if (c.vibrations) {
            EXPECT_EQ(engine::Handheld::lastVibrationMilliseconds(), 200);
        }
        // Lets the hide and its fade finish, so the next row starts with no toast on screen.
        scene.Run(1.0f);
    }
    // Without a sound table the error still vibrates.
    UISoundPlayer::SetCurrent(nullptr);
    engine::Handheld::ResetVibrationRecord();
    toast().Toast("Locked", false, ToastType::Error);
    scene.Run(0.3f);
    EXPECT_EQ(engine::Handheld::vibrationRequests(), 1);
}

TEST_F(UIToastTest, ASecondToastReplacesTheTextAndRestartsTheAutomaticHide) {
    toast().Toast("first", true, ToastType::Notice, 0.5f, false, true);
    scene.Run(0.3f);
    // The first toast has about 0.2 s left here. If its hide survived this call, it would strike
    // well inside the 0.9 s run below.
    toast().Toast("second", true, ToastType::Notice, 1.0f, false, true);
    EXPECT_EQ(toast().message->text(), "second");
    scene.Run(0.9f);
    EXPECT_TRUE(toast().isShow) << "the first toast's hide is gone";
    // That makes 1.1 s since the second toast, just past its 1.0 s. isShow falls when the fade-out
    // begins, and the object goes inactive only when the fade is over.
    scene.Run(0.2f);
    EXPECT_FALSE(toast().isShow);
    scene.Run(0.4f);
    EXPECT_FALSE(toast().gameObject().activeSelf());
}

TEST_F(UIToastTest, TheBlockerFollowsTheRequestAndNeverOutlivesTheToast) {
    engine::GameObject& blocker = *toast().disableTouch;
    EXPECT_FALSE(blocker.activeSelf()) << "no blocker before any toast";
    toast().Toast("Please wait", true, ToastType::Notice, 0.5f, true, false);
    EXPECT_TRUE(blocker.activeSelf());
    // Four times the 0.5 s given, so an automatic hide would have happened by now.
    scene.Run(2.0f);
    EXPECT_TRUE(toast().isShow) << "no automatic hide";
    EXPECT_TRUE(blocker.activeSelf());

    toast().ForceHide();
    scene.Run(2.0f * kFrame);
    EXPECT_FALSE(toast().gameObject().activeSelf()) << "a forced hide takes no time";
    EXPECT_FALSE(blocker.activeSelf());

    // An automatic hide takes the blocker too.
    toast().Toast("Saving", true, ToastType::Notice, 0.5f, true, true);
    scene.Run(1.0f);
    EXPECT_FALSE(toast().gameObject().activeSelf());
    EXPECT_FALSE(blocker.activeSelf());
    // The forced hide before this took no time, so a fade of 0.3 s here shows that the instant
    // hide did not carry over to later toasts.
    EXPECT_EQ(toast().timeAnimationOut, 0.3f) << "the automatic hide restores the duration";

    // A blocking toast that cuts the last one's fade-out short keeps its blocker.
    toast().Toast("Saved", true, ToastType::Notice, 0.5f, false, true);
    // 0.6 s lies between the start of the hide at 0.5 s and the end of its 0.3 s fade, so the next
    // call arrives in the middle of the fade-out.
    scene.Run(0.6f);
    ASSERT_FALSE(toast().isShow) << "fading out";
    toast().Toast("Please wait", true, ToastType::Notice, 0.5f, true, false);
    // Runs past the moment when the interrupted fade would have ended and switched off the toast
    // and its blocker.
    scene.Run(0.5f);
    EXPECT_TRUE(toast().gameObject().activeSelf());
    EXPECT_TRUE(blocker.activeSelf());

    // A toast that does not block lifts the blocker at once.
    toast().Toast("Done", true, ToastType::Notice, 0.5f, false, true);
    EXPECT_FALSE(blocker.activeSelf());
}

TEST_F(UIToastTest, ClicksReachTheScreenAgainOnceABlockingToastHasGone) {
    scene.manager().SetUIActive(UIGameState::Garage);
    // The screen gets time to finish its entrance, so the corners read below are those of the
    // button at rest.
    scene.Run(0.6f);
    // A cast to a reference throws if the screen is of another type, so the test stops here and
    // not at a bad pointer.
    engine::Button& back = *dynamic_cast<UIGarage&>(scene.screen(UIGameState::Garage)).btnFreeGold;
    int clicks = 0;
    back.onClick.AddListener([&clicks] { ++clicks; });
    const auto corners = engine::RectTransformOf(back.gameObject()).GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the centre of the button.
    const engine::Vector2 point((corners[0].x + corners[2].x) * 0.5f,
                                (corners[0].y + corners[2].y) * 0.5f);
    // Goes through the event system and does not call onClick directly, so whatever lies on top at
    // that point gets the click first.
    auto click = [&] {
        scene.uiSystem.events().PointerDown(engine::EventSystem::kMousePointerId, point);
        scene.uiSystem.events().PointerUp(engine::EventSystem::kMousePointerId, point);
    };

    toast().Toast("Please wait", true, ToastType::Notice, 0.5f, true, true);
    scene.Run(0.1f);
    click();
    EXPECT_EQ(clicks, 0) << "the blocker takes the click while the toast is up";
    scene.Run(1.0f);
    ASSERT_FALSE(toast().gameObject().activeSelf());
    click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIToastTest, AutomaticHideWaitsForGameTime) {
    // With game time stopped, the toast can still fade in, but its wait before hiding makes no
    // progress.
    engine::Time::SetTimeScale(0.0f);
    toast().Toast("Paused", true, ToastType::Notice, 0.5f, false, true);
    scene.Run(2.0f);
    EXPECT_TRUE(toast().isShow);
    EXPECT_EQ(toast().canvasGroup->alpha(), 1.0f) << "the fade runs on real time";
    // Lets the wait run on, and also leaves the shared time scale at its normal value for later
    // tests.
    engine::Time::SetTimeScale(1.0f);
    scene.Run(1.0f);
    EXPECT_FALSE(toast().isShow);
}

}  // namespace
