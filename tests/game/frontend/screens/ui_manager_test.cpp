/*
 * Pins down how the UI root starts up, switches between screens and drives the popups. Screens are
 * registered by state in gameStatesUI, and lastStateActive names the current one or NONE; a
 * request for an unknown state, or for the one already up, changes nothing. The result and pause
 * helpers build on that switch and reach adverts and the race display through static links, which
 * the tests set and clear. Tests advance scene time by hand, because showing and hiding take time
 * to complete.
 */
#include "game/frontend/screens/ui_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/race_display_link.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/ui_topbar.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/frontend/screens/frontend_scene.h"

using namespace frontend_testing;

namespace {

class UIManagerTest : public ::testing::Test {
protected:
    // Counts the show starts of every screen; ignored requests must not cause one.
    UIManagerTest() {
        for (auto& [state, screen] : scene.manager().gameStatesUI) {
            // The listener keeps a reference to this int. A std::map does not move its elements,
            // so the reference stays valid while other states are added.
            int& count = showStarts[state];
            screen->onShowStart.AddListener([&count] { ++count; });
        }
    }

    FrontendScene scene;
    std::map<UIGameState, int> showStarts;
};

TEST_F(UIManagerTest, StartUpRegistersEveryScreenHiddenAndHandsTheTopBarTheRoot) {
    UIManager& manager = scene.manager();
    EXPECT_EQ(manager.gameStatesUI.size(), 12u);
    for (auto& [state, screen] : manager.gameStatesUI) {
        EXPECT_EQ(screen->state, state);
        EXPECT_FALSE(screen->gameObject().activeSelf()) << UIGameStateName(state);
    }
    EXPECT_EQ(manager.lastStateActive, UIGameState::NONE);
    EXPECT_EQ(scene.ui.topBar->uiManager, &manager);
    EXPECT_FALSE(scene.ui.topBar->gameObject().activeSelf());
    EXPECT_FALSE(scene.ui.toast->gameObject().activeSelf());
}

TEST(UIManagerStartUpTest, UnwiredPopupsAreFoundAndADuplicateScreenIsLeftOut) {
    // Passing false leaves start-up to the test, so the wiring can be altered before StartUp reads
    // it.
    FrontendScene scene(false);
    UIManager& manager = scene.manager();
    manager.toast.reset();
    manager.popupTopBar.reset();
    manager.gameUI.push_back(&scene.screen(UIGameState::Home));  // Home again
    std::erase_if(manager.gameUI, [&](const engine::WeakRef<PopupBase>& screen) {
        return screen.get() == &scene.screen(UIGameState::Garage);
    });  // no Garage
    // Opened before StartUp, since the warning is written while the screens are being registered.
    engine::LogCapture log;
    scene.StartUp();
    EXPECT_EQ(manager.toast.get(), scene.ui.toast);
    EXPECT_EQ(manager.popupTopBar.get(), scene.ui.topBar);
    // From 12 screens plus the second Home, Garage is taken out and the duplicate refused: 12 + 1
    // - 1 - 1 = 11.
    EXPECT_EQ(manager.gameStatesUI.size(), 11u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Home is already registered"));
    // Without a Garage screen the top bar is not handed the root.
    EXPECT_EQ(scene.ui.topBar->uiManager, nullptr);
    manager.SetUIActive(UIGameState::Garage);
    EXPECT_EQ(manager.lastStateActive, UIGameState::NONE);
}

// Nothing is up before it is shown: no screen or bar slides away at start-up.
TEST(UIManagerStartUpTest, NoScreenOrPopupIsUpUntilShown) {
    FrontendScene scene(false);
    // activeInHierarchy is also false when a parent is inactive, so this asks what is effectively
    // up and not what each object's own flag says.
    auto nothingUp = [&scene] {
        for (const auto& [state, screen] : scene.ui.screens)
            if (screen->gameObject().activeInHierarchy()) return false;
        return !scene.ui.topBar->gameObject().activeInHierarchy() &&
               !scene.ui.toast->gameObject().activeInHierarchy() &&
               !scene.ui.toast->disableTouch->activeInHierarchy();
    };
    EXPECT_TRUE(nothingUp()) << "at the first frame";
    scene.manager().StartCoroutine(scene.manager().InitGame(nullptr, nullptr));
    // Checked after every single frame, because one long run would miss a screen that came up and
    // went away again in between.
    for (int frame = 0; frame < 60; ++frame) {
        scene.Run(kFrame);
        ASSERT_TRUE(nothingUp()) << "start-up frame " << frame;
    }

    // What start-up shows next comes straight in.
    scene.manager().ShowTopBar({});
    scene.manager().SetUIActive(UIGameState::Home);
    scene.Run(0.5f);
    EXPECT_TRUE(scene.screen(UIGameState::Home).gameObject().activeSelf());
    // A position of (0, 0) after 0.5 s means the screen has arrived in place, not just started to
    // come in.
    EXPECT_EQ(scene.screen(UIGameState::Home).rectTransform->anchoredPosition(),
              engine::Vector2(0, 0));
    EXPECT_TRUE(scene.ui.topBar->isShow);
    EXPECT_EQ(scene.ui.topBar->rectTransform->anchoredPosition(), engine::Vector2(0, 0));
}

TEST_F(UIManagerTest, SwitchingScreensAsATable) {
    // actionsRun holds only what happens within 1.1 s of the request. The hide action passed with
    // a request runs when that new screen is hidden later, which is why the switch from Home to
    // Shop lists no "hide completed".
    struct Case {
        const char* name;
        UIGameState activeBefore;
        std::function<void(UIManager&, std::vector<std::string>&)> request;
        UIGameState activeAfter;
        std::vector<std::string> actionsRun;
    };
    // Builds a request with three continuations that each add their name to the list, so a wrong
    // order or a missing call shows up in the comparison.
    auto activate = [](UIGameState state) {
        return [state](UIManager& m, std::vector<std::string>& ran) {
            m.SetUIActive(
                state, [&ran] { ran.push_back("show start"); },
                [&ran] { ran.push_back("show completed"); },
                [&ran] { ran.push_back("hide completed"); });
        };
    };
    const Case cases[] = {
        {"first screen",
         UIGameState::NONE,
         activate(UIGameState::Home),
         UIGameState::Home,
         {"show start", "show completed"}},
        {"switch",
         UIGameState::Home,
         activate(UIGameState::Shop),
         UIGameState::Shop,
         {"show start", "show completed"}},
        {"already active", UIGameState::Home, activate(UIGameState::Home), UIGameState::Home, {}},
        {"NONE is never registered",
         UIGameState::Home,
         activate(UIGameState::NONE),
         UIGameState::Home,
         {}},
        {"unregistered id",
         UIGameState::Home,
         activate(static_cast<UIGameState>(40)),
         UIGameState::Home,
         {}},
        {"hide current",
         UIGameState::Home,
         [](UIManager& m, std::vector<std::string>&) { m.HideCurrentState(); },
         UIGameState::NONE,
         {}},
        {"hide with none active",
         UIGameState::NONE,
         [](UIManager& m, std::vector<std::string>&) { m.HideCurrentState(); },
         UIGameState::NONE,
         {}},
    };
    UIManager& manager = scene.manager();
    std::vector<std::string> ran;  // outlives the cases: a screen runs its hide action later
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUIActive ignores NONE, so this hide is what brings a case that starts from NONE to
        // that state.
        manager.HideCurrentState();
        manager.SetUIActive(c.activeBefore);
        // Lets the previous case's animations and its late "hide completed" entry finish before
        // the counts and the list are emptied.
        scene.Run(1.1f);
        // Set to 0 in place: clearing the map would leave the listeners with references to
        // destroyed elements.
        for (auto& [state, count] : showStarts) count = 0;
        ran.clear();
        c.request(manager, ran);
        scene.Run(1.1f);
        EXPECT_EQ(manager.lastStateActive, c.activeAfter);
        EXPECT_EQ(ran, c.actionsRun);
        // Only the active screen's object may be on; when the case ends in NONE, every screen must
        // be off.
        for (auto& [state, screen] : manager.gameStatesUI)
            EXPECT_EQ(screen->gameObject().activeSelf(), state == c.activeAfter)
                << UIGameStateName(state);
        // An empty list covers both ignored requests and plain hides; neither may start a show.
        if (c.actionsRun.empty()) {
            for (auto& [state, count] : showStarts)
                EXPECT_EQ(count, 0) << "no show start for an ignored request";
        }
    }
}

// An advert controller that shows nothing itself: the test decides when it reports back.
class FakeAds : public AdsGateway {
public:
    bool switchOn = true;
    std::vector<std::string> placements;
    // Holds the completion callback until a test calls it, which may be more than once.
    std::function<void()> pending;

    bool UseAdmobInterCompleted() const override { return switchOn; }
    void ShowInter(const std::string& placement, std::function<void()> onCompleted) override {
        placements.push_back(placement);
        pending = std::move(onCompleted);
    }
};

TEST_F(UIManagerTest, ResultSequenceShowsTheResultScreenOnceWithOrWithoutAdverts) {
    enum class Ads { Missing, SwitchOff, ReportsBackTwice };
    struct Case {
        const char* name;
        Ads ads;
    };
    const Case cases[] = {
        {"no advert controller", Ads::Missing},
        {"interstitial switched off", Ads::SwitchOff},
        {"interstitial reports back twice", Ads::ReportsBackTwice},
    };
    UIManager& manager = scene.manager();
    // This is the same int that the Complete screen's listener increments, so setting it to 0
    // starts a new count for each case.
    int& completeShows = showStarts[UIGameState::Complete];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAds ads;
        ads.switchOn = c.ads == Ads::ReportsBackTwice;
        AdsGateway::SetCurrent(c.ads == Ads::Missing ? nullptr : &ads);
        completeShows = 0;
        manager.SetUIActive(UIGameState::Ingame);
        scene.Run(0.5f);

        manager.ShowComplete(nullptr, {}, 120, 3);
        EXPECT_EQ(manager.lastStateActive, UIGameState::NONE);
        // The runs of 2.9 s and then 0.2 s bracket the 3 s delay from both sides.
        scene.Run(2.9f);
        EXPECT_EQ(manager.lastStateActive, UIGameState::NONE) << "waits 3 s of game time";
        scene.Run(0.2f);
        if (c.ads == Ads::ReportsBackTwice) {
            EXPECT_EQ(ads.placements, std::vector<std::string>{"Complete"});
            EXPECT_EQ(manager.lastStateActive, UIGameState::NONE);
            ads.pending();
            EXPECT_EQ(manager.lastStateActive, UIGameState::Complete);
            // The first report has shown the result screen. Home is opened now so that a second
            // report which showed the result again would be seen as a change away from Home.
            manager.SetUIActive(UIGameState::Home);
            ads.pending();
            EXPECT_EQ(manager.lastStateActive, UIGameState::Home);
        } else {
            EXPECT_TRUE(ads.placements.empty());
            EXPECT_EQ(manager.lastStateActive, UIGameState::Complete);
        }
        scene.Run(0.5f);
        EXPECT_EQ(completeShows, 1);
        manager.HideCurrentState();
        // ads is destroyed at the end of this pass of the loop, so the static link has to be
        // cleared first.
        AdsGateway::SetCurrent(nullptr);
    }
}

class FakeRaceDisplay : public RaceDisplayLink {
public:
    std::vector<std::string> calls;
    void SetUpButtonUI() override { calls.push_back("SetUpButtonUI"); }
    void OnResume() override { calls.push_back("OnResume"); }
};

TEST_F(UIManagerTest, PauseSwitchNeedsTheRaceDisplayToResume) {
    UIManager& manager = scene.manager();
    manager.SetUIActive(UIGameState::Ingame);
    manager.OnPauseGame(true);
    EXPECT_EQ(manager.lastStateActive, UIGameState::Pause);
    EXPECT_FALSE(manager.isRace());

    manager.OnPauseGame(false);
    EXPECT_EQ(manager.lastStateActive, UIGameState::Pause) << "no race display";

    FakeRaceDisplay display;
    RaceDisplayLink::SetCurrent(&display);
    manager.OnPauseGame(false);
    scene.Run(0.5f);
    EXPECT_EQ(manager.lastStateActive, UIGameState::Ingame);
    EXPECT_TRUE(manager.isRace());
    // The comparison includes the order: the buttons are set up before the race display resumes.
    EXPECT_EQ(display.calls, (std::vector<std::string>{"SetUpButtonUI", "OnResume"}));
    // display is local to this test, so the static link must not keep pointing at it.
    RaceDisplayLink::SetCurrent(nullptr);
}

TEST_F(UIManagerTest, PopupHelpersShowTheirPopupWithTheHideContinuation) {
    UIManager& manager = scene.manager();
    int hidden = 0;
    manager.ShowTopBar([&hidden] { ++hidden; });
    scene.Run(0.5f);
    EXPECT_TRUE(scene.ui.topBar->isShow);
    manager.HideTopBar();
    scene.Run(0.5f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(scene.ui.topBar->gameObject().activeSelf());

    // Popups not wired are skipped.
    manager.ShowRate([&hidden] { ++hidden; });
    manager.ShowSpin({});
    // The helper only needs a popup it can show, so the toast serves as the language popup.
    manager.pupSelectLanguage = scene.ui.toast;
    manager.ShowLanguePopup({});
    EXPECT_TRUE(scene.ui.toast->isShow);
}

TEST(UIManagerInstanceTest, ASecondRootDestroysItselfAndTheFirstStays) {
    FrontendScene scene(false);
    // A weak reference, because the object is expected to be gone after the next frame; it then
    // tests false instead of dangling.
    engine::WeakRef<engine::GameObject> second(&engine::CreateUIObject("SecondRoot"));
    second->AddComponent<UIManager>();
    // One frame is enough for the second root to give way to the existing instance and for its
    // object to be destroyed.
    scene.runtime.Step(kFrame);
    EXPECT_EQ(UIManager::Instance(), scene.ui.manager);
    EXPECT_FALSE(second);
}

}  // namespace
