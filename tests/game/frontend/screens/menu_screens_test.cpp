/*
 * Runs the pause, no-internet, loading and settings screens inside the full main UI and checks
 * what they do to global state: the time scale, the current router, the volumes and the language.
 * A test drives the UI through its manager, a button's click event or scripted input, then runs
 * the scene for a while so that screens can come and go. Checks placed directly after a call, with
 * no run between, require the effect at once. Global values are put back at the end, because they
 * outlive the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/race_display_link.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "game/frontend/screens/pause_key.h"
#include "game/frontend/screens/settings_choosers.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_pause.h"
#include "game/frontend/screens/ui_popup_no_internet.h"
#include "game/frontend/screens/ui_setting.h"
#include "game/frontend/screens/ui_topbar.h"
#include "game/services/ads_controller.h"
#include "platform/core/log.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/frontend_scene.h"

using namespace frontend_testing;

namespace {

// Keeps the calls in order, so a test can check their sequence as well as their number. PauseTest
// makes it the current display.
class FakeRaceDisplay : public RaceDisplayLink {
public:
    std::vector<std::string> calls;
    void SetUpButtonUI() override { calls.push_back("SetUpButtonUI"); }
    void OnResume() override { calls.push_back("OnResume"); }
};

TEST(PauseKeyTest, ActsOnlyOverTheRaceAndThePauseScreen) {
    struct Case {
        UIGameState active;
        bool display;
        PauseKeyAction expected;
    };
    // The key needs both a race display and the right active screen. Ingame pauses and Pause
    // resumes; with the display missing, the same two states give None.
    const Case cases[] = {
        {UIGameState::Ingame, true, PauseKeyAction::Pause},
        {UIGameState::Pause, true, PauseKeyAction::Resume},
        {UIGameState::Ingame, false, PauseKeyAction::None},
        {UIGameState::Pause, false, PauseKeyAction::None},
        {UIGameState::Home, true, PauseKeyAction::None},
        {UIGameState::Complete, true, PauseKeyAction::None},
        {UIGameState::NONE, true, PauseKeyAction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PauseKeyActionFor(c.active, c.display), c.expected)
            << UIGameStateName(c.active) << (c.display ? " with" : " without") << " display";
}

// The main UI over a race whose clock runs at a scale of its own (a slowed replay), with the
// input system fed by a script.
class PauseTest : public testing::Test {
protected:
    PauseTest() {
        input_.SetScript(&script_);
        RaceDisplayLink::SetCurrent(&display_);
        // A scale other than 1 is what gives these tests their point: a resume that simply set 1
        // would fail.
        engine::Time::SetTimeScale(0.2f);
        scene_.manager().SetUIActive(UIGameState::Ingame);
        scene_.Run(0.5f);
    }
    // The display link and the time scale are global. Both are reset here, while display_ still
    // exists, so later tests start at normal speed.
    ~PauseTest() override {
        RaceDisplayLink::SetCurrent(nullptr);
        engine::Time::SetTimeScale(1.0f);
    }
    // Presses and lets go of a control from the next frame on, then runs `seconds`.
    void Press(std::function<void(engine::InputScript&, int)> press, float seconds) {
        // The press is written for the next frame, since the current one has already begun, and
        // the control is let go one frame later. The script must be filled before the run that
        // plays it.
        press(script_, engine::Time::frameCount() + 1);
        scene_.Run(seconds);
    }
    UIGameState active() { return scene_.manager().lastStateActive; }

    FrontendScene scene_;
    // Takes the runtime of scene_, which therefore has to be declared first.
    engine::InputSystem input_{scene_.runtime};
    engine::InputScript script_;
    FakeRaceDisplay display_;
};

using PressControl = std::function<void(engine::InputScript&, int)>;
const PressControl EscapeKey = [](engine::InputScript& s, int frame) {
    s.Press(frame, engine::KeyCode::Escape).Release(frame + 1, engine::KeyCode::Escape);
};
const PressControl StartButton = [](engine::InputScript& s, int frame) {
    s.PressButton(frame, engine::GamepadButton::Start)
        .ReleaseButton(frame + 1, engine::GamepadButton::Start);
};

TEST_F(PauseTest, EscapeOrStartPausesTheRaceAndResumesItAtItsOwnTimeScale) {
    for (const PressControl& press : {EscapeKey, StartButton}) {
        // The display is shared by both passes, so the calls of the Escape pass are dropped before
        // the Start button's pass.
        display_.calls.clear();
        Press(press, 0.5f);
        EXPECT_EQ(active(), UIGameState::Pause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(scene_.ui.pause->gameObject().activeSelf());
        const float gameTime = engine::Time::time();
        // Frames go on for a second at scale 0, so game time must not move at all; hence the exact
        // comparison.
        scene_.Run(1.0f);
        EXPECT_EQ(engine::Time::time(), gameTime) << "game time stands still under the pause";

        Press(press, 0.5f);
        EXPECT_EQ(active(), UIGameState::Ingame);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
        // The list was cleared before the pause, so this also shows that pausing itself called
        // neither method. On resume the buttons are set up before OnResume.
        EXPECT_EQ(display_.calls, (std::vector<std::string>{"SetUpButtonUI", "OnResume"}));
        EXPECT_FALSE(scene_.ui.pause->gameObject().activeSelf());
    }
}

TEST_F(PauseTest, LeavingThePauseScreenAnyWayGivesTheTimeBack) {
    scene_.manager().OnPauseGame(true);
    scene_.Run(0.3f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Quit and restart go through the loading screen, which hides the active screen.
    scene_.manager().HideCurrentState();
    // Checked without running a frame: hiding the screen gives the time back at once, not when the
    // screen has finished closing.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    scene_.Run(0.5f);
    EXPECT_FALSE(scene_.ui.pause->holdsTime());

    // The key does nothing away from the race.
    scene_.manager().SetUIActive(UIGameState::Home);
    // Home is active and the display is still set, so it is the active screen alone that makes the
    // key do nothing.
    Press(EscapeKey, 0.5f);
    EXPECT_EQ(active(), UIGameState::Home);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
}

// A router that notes the time scale each route finds when it starts.
class ScaleNotingRouter : public RouteFlowLink {
public:
    std::vector<std::string> routes;
    std::vector<float> scales;
    bool gameLoaded() const override { return true; }
    bool isOnRace() const override { return true; }
    void ShowHome() override { Note("ShowHome"); }
    void OnRestartGame() override { Note("OnRestartGame"); }
    // Fills both lists together, so scales[i] is the time scale found by routes[i].
    void Note(const char* route) {
        routes.push_back(route);
        scales.push_back(engine::Time::timeScale());
    }
};

// Quit and Restart go to the router, whose loading waits run on game time: the pause gives
// the time back before it calls, and so does a route started while it is up.
TEST_F(PauseTest, QuitRestartAndOtherRoutesFindTheTimeGivenBack) {
    ScaleNotingRouter router;
    // The router is local to this test, so the link is cleared on the last line, before the router
    // goes out of scope.
    RouteFlowLink::SetCurrent(&router);
    UIPause& pause = *scene_.ui.pause;
    // The order matters for the check on routes below: quit leads to ShowHome and restart to
    // OnRestartGame.
    for (engine::Button* button : {pause.quitBtn.get(), pause.restartBtn.get()}) {
        ASSERT_NE(button, nullptr);
        scene_.manager().OnPauseGame(true);
        scene_.Run(0.3f);
        ASSERT_EQ(engine::Time::timeScale(), 0.0f);
        button->onClick.Invoke();
        EXPECT_FALSE(pause.holdsTime());
        // Returns to the race, so the second button also starts from a fresh pause that takes the
        // 0.2 scale again.
        scene_.manager().SetUIActive(UIGameState::Ingame);
        scene_.Run(0.3f);
    }
    EXPECT_EQ(router.routes, (std::vector<std::string>{"ShowHome", "OnRestartGame"}));
    // The comparison is exact because the saved scale is handed back as it was. A 0 here would
    // mean the route started while time was still stopped.
    EXPECT_EQ(router.scales, (std::vector<float>{0.2f, 0.2f}));

    scene_.manager().OnPauseGame(true);
    scene_.Run(0.3f);
    // Stands for a route started from elsewhere: no button is pressed and no screen change is
    // asked for, yet the time must come back.
    scene_.manager().ReleasePausedTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    scene_.Run(0.3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f) << "held once, given back once";
    RouteFlowLink::SetCurrent(nullptr);
}

TEST(NoInternetPopupTest, ItsButtonClosesItAndRunsTheHideActionOnce) {
    FrontendScene scene;
    UIPopupNoInternet& popup = *scene.ui.noInternet;
    EXPECT_EQ(scene.manager().popupNoInternet.get(), &popup);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    int hidden = 0;
    // The second round shows that an action lasts for one showing. If the first were kept and run
    // again, the count after round two would be 3 instead of 2.
    for (int time = 1; time <= 2; ++time) {
        scene.manager().ShowNoInternet([&hidden] { ++hidden; });
        scene.Run(0.5f);
        EXPECT_TRUE(popup.isShow);
        EXPECT_TRUE(popup.gameObject().activeInHierarchy());
        popup.btnClose->onClick.Invoke();
        scene.Run(0.5f);
        EXPECT_FALSE(popup.gameObject().activeSelf());
        EXPECT_EQ(hidden, time);
    }
}

TEST(LoadingCoverTest, TheOpenAdvertTimeOutEndsWithItsWait) {
    engine::LogCapture log;
    FrontendScene scene;
    auto& ads = engine::GameObject::Create("Ads").AddComponent<Tolvane::AdsController>();
    scene.Run(kFrame);
    UILoading& loading = *scene.ui.loadingUI;
    // Read from the controller, so the run lengths below follow its setting rather than a number
    // fixed in the test.
    const float wait = ads.TimeLoadOpenAds();

    // The app-open wait ends another way (the advert came up) before its time-out.
    ads.loadOpenAd = true;
    scene.manager().LoadingAds(true);
    // Stops halfway, leaving half of the wait on the old time-out when the loading screen is
    // hidden.
    scene.Run(wait * 0.5f);
    ads.loadOpenAd = false;
    loading.HideLoading();
    scene.Run(0.5f);
    EXPECT_FALSE(loading.gameObject().activeSelf());

    // A race load then covers the screen for longer than the old time-out had left.
    scene.manager().ShowLoading({}, 10.0f, 0.8f, false);
    // Longer than the half wait that was left, so an old time-out still running would fire within
    // this run and hide the new load.
    scene.Run(wait + 1.0f);
    EXPECT_TRUE(loading.gameObject().activeSelf()) << "a stale time-out hid the race load";
    EXPECT_TRUE(loading.isShow);

    // A wait that runs out still gives up and uncovers the game.
    loading.HideLoading();
    scene.Run(0.5f);
    // This time nothing in the test clears the flag. The time-out has to do it and hide the cover,
    // and the extra second leaves room for the closing.
    ads.loadOpenAd = true;
    scene.manager().LoadingAds(true);
    scene.Run(wait + 1.0f);
    EXPECT_FALSE(ads.loadOpenAd);
    EXPECT_FALSE(loading.gameObject().activeSelf());
}

class SettingsScreenTest : public testing::Test {
protected:
    SettingsScreenTest() {
        // Opens the settings and runs a second, so the tests work on a screen that is already up.
        scene_.manager().SetUIActive(UIGameState::Setting);
        scene_.Run(1.0f);
    }
    FrontendScene scene_;
    // Bound to an object inside scene_, so it must be declared after it.
    UISetting& setting_ = *scene_.ui.setting;
};

TEST_F(SettingsScreenTest, VolumesTakeEffectAtOnceAndAreKept) {
    // The slider holds the real volume, while the text is a share of the maximum: 0.3 / 0.75 =
    // 40%. Sound has a maximum of 1, so 0.25 reads as 25%.
    setting_.musicSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(MusicManager::Volume(), 0.3f);
    EXPECT_EQ(setting_.musicValue->text(), "40%");  // of the music's 0.75 at most
    setting_.soundSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(SoundManager::Volume(), 0.25f);
    EXPECT_EQ(setting_.soundValue->text(), "25%");
    // The default of -1 is no possible volume, so a value that was never stored cannot pass for a
    // kept one.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicManager", -1), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SoundManager", -1), 0.25f);
    // The volumes are static and stay for later tests, so both are set back to their maximum.
    MusicManager::Volume(0.75f);
    SoundManager::Volume(1.0f);
}

TEST_F(SettingsScreenTest, ChoosingALanguageRelaysTheTextsAtOnce) {
    LanguageManager& chooser = *LanguageManager::instance();
    // Replaces the chooser's list with exactly two entries, so Next leads from English to French
    // and Prev leads back.
    chooser.languages = {{0, {"en", 0, "English", ""}}, {1, {"fr", 2, "Français", ""}}};
    engine::Text& label =
        engine::CreateUIObject("Events", &setting_.transform()).AddComponent<engine::Text>();
    // Ties the label to a key, not to a fixed text. That is why the language changes below reach
    // it without a second call.
    Localize(label, "events");
    EXPECT_EQ(label.text(), "Events");
    chooser.Next();
    EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), "fr");
    EXPECT_EQ(label.text(), "Événements");
    EXPECT_EQ(chooser.status->text(), "Français");
    EXPECT_EQ(scene_.ui.topBar->txtNameUI->text(), "PARAMÈTRES") << "the top bar re-titled";
    // Checks the way back and also leaves the global language at English for the tests that
    // follow.
    chooser.Prev();
    EXPECT_EQ(label.text(), "Events");
}

}  // namespace
