/*
 * Drives RouteController and SceneHelper through a simulated runtime and checks where the player
 * ends up: the loaded content scene, the race state and the counters in the player record. Start
 * builds the scenes and the router, a test then calls the router, and Run advances coroutines and
 * scene loads in fixed frames. Whatever depends on loading can only be checked after enough
 * simulated seconds. Network state and the current clock are global, so a changed one has to be
 * put back for the next test.
 */
#include "game/app/flow/route_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/app/data/car_data.h"
#include "game/app/flow/scene_helper.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/review.h"
#include "tests/game/app/data/game_data_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The main scene with the scene helper and the router over a started game, and the garage
// and race scenes registered as empty scenes, except those a test leaves out.
class SceneRouteTest : public GameDataTest {
protected:
    // Runs before the base fixture is destroyed, so data_, which the router points to, still
    // exists while the runtime quits.
    ~SceneRouteTest() override {
        engine::Reachability::SetReachable(true);
        runtime_.Quit();
    }

    // Names in missing are not registered, which makes loading them fail. Without any, 2 + 7 * 4 =
    // 30 scenes are known.
    void Start(const std::set<std::string>& missing = {}) {
        data_->LoadData();
        engine::SceneManager& scenes = runtime_.scenes();
        std::vector<std::string> names = {"1_MainScene", "2_Garage"};
        for (int map = 1; map <= 7; ++map)
            for (const char* suffix : {"day", "dusk", "fog", "night"})
                names.push_back("map" + std::to_string(map) + "_" + suffix);
        for (const std::string& name : names)
            if (!missing.contains(name)) scenes.Register(name, [](engine::Scene&) {});
        scenes.LoadScene("1_MainScene");
        engine::GameObject::Create("SceneHelper").AddComponent<SceneHelper>();
        router_ = &engine::GameObject::Create("Router").AddComponent<RouteController>();
        router_->dataManager = data_.get();
        // Keeps the callback instead of starting analytics, so a test decides when the answer
        // comes, or that it never does.
        router_->startAnalytics = [this](std::function<void()> onSuccess) {
            analyticsSuccess_ = std::move(onSuccess);
        };
        runtime_.Step(kFrame);
    }

    void Run(float seconds) { runtime_.Run(seconds, kFrame); }

    // The content scene beside the main scene; empty when none.
    std::string ContentScene() {
        // The main scene stays loaded at index 0, so the garage or race scene is the one at index
        // 1.
        const auto loaded = runtime_.scenes().loadedScenes();
        return loaded.size() >= 2 ? loaded[1]->name() : std::string();
    }
    int TotalPlay() const { return data_->_player->userData.totalPlay; }

    engine::Runtime runtime_;
    RouteController* router_ = nullptr;
    std::function<void()> analyticsSuccess_;
};

TEST_F(SceneRouteTest, ARaceLoadsItsSceneAndHomeBringsTheGarageBack) {
    Start();
    Run(1.0f);
    EXPECT_EQ(ContentScene(), "2_Garage");  // the start-up loads the garage
    router_->ShowHome();                    // no race yet: nothing
    Run(1.0f);
    EXPECT_FALSE(router_->isOnRace());

    ASSERT_TRUE(router_->OnRace(EventsType::None));
    Run(5.0f);
    EXPECT_EQ(ContentScene(), "map1_day");
    EXPECT_EQ(runtime_.scenes().GetActiveScene()->name(), "map1_day");
    EXPECT_TRUE(router_->isOnRace());
    EXPECT_EQ(RouteControllerLink::Current(), router_);
    EXPECT_EQ(TotalPlay(), 1);

    // Last place still counts as a finished normal race.
    router_->OnCompleteLevel({}, 8, 10, 0);
    EXPECT_EQ(data_->_player->userData.totalWin, 1);

    router_->ShowHome();
    Run(4.0f);
    EXPECT_FALSE(router_->isOnRace());
    EXPECT_EQ(ContentScene(), "2_Garage");
    EXPECT_TRUE(router_->useSuggestion);

    // The next race takes the next suffix.
    ASSERT_TRUE(router_->OnRace(EventsType::None));
    Run(5.0f);
    EXPECT_EQ(ContentScene(), "map1_dusk");
    // Index 0 is day and 1 is dusk: each started race moves one suffix on, even with a trip home
    // in between.
    EXPECT_EQ(router_->lastTrackIndex(), 1);
}

// The level-up shows once the player is back at a menu; a race started before the menu's
// wait ends keeps it due for the next menu instead of opening it over the race.
TEST_F(SceneRouteTest, ALevelUpWaitsForAMenuAndNeverOpensInARace) {
    Start();
    Run(1.0f);
    const int before = data_->_player->playerLevel;
    ASSERT_TRUE(router_->OnRace(EventsType::None));
    Run(5.0f);
    data_->_player->playerLevel = before + 1;  // the race's points raised the level
    router_->OnShowSelectLevel(false);
    Run(2.5f);  // the menu is up; its level-up check comes 1 s after the loading screen
    ASSERT_TRUE(router_->OnRace(EventsType::None));
    Run(5.0f);
    // The 5 s run well past the menu's 1 s wait, so a check that ignored the new race would have
    // raised lastLevel by now.
    EXPECT_EQ(router_->lastLevel, before) << "still due, not shown in the race";

    router_->ShowHome();
    Run(4.0f);
    EXPECT_EQ(router_->lastLevel, before + 1) << "shown at home";
    // Another race and return with the level unchanged must leave lastLevel where it is.
    ASSERT_TRUE(router_->OnRace(EventsType::None));
    router_->ShowHome();
    Run(4.0f);
    EXPECT_EQ(router_->lastLevel, before + 1);
}

// A level reached in an earlier run was shown then: the run's first race and menu leave it be.
TEST_F(SceneRouteTest, ALevelFromAnEarlierRunIsNotShownAgain) {
    Start();
    Run(1.0f);
    data_->_player->playerLevel = 3;  // as loaded from the save
    // The first race of a run takes the player's level over into lastLevel, so 3 is compared with
    // 3 later. Later races do not, or a level gained in a race would be lost before the menu.
    ASSERT_TRUE(router_->OnRace(EventsType::None));
    EXPECT_EQ(router_->lastLevel, 3) << "nothing due for the next menu";
}

TEST_F(SceneRouteTest, OfflineRefusesTheRaceButKeepsItsKind) {
    Start();
    engine::Reachability::SetReachable(false);
    EXPECT_FALSE(router_->OnRace(EventsType::EventE));
    Run(5.0f);
    // The kind is set before the refusal, while the first-race flag and the play count stay
    // untouched for the real start.
    EXPECT_EQ(router_->raceType(), EventsType::EventE);
    EXPECT_FALSE(router_->isOnRace());
    EXPECT_TRUE(router_->raceFirstTime);
    EXPECT_EQ(ContentScene(), "2_Garage");
    EXPECT_EQ(TotalPlay(), 0);
}

TEST_F(SceneRouteTest, TwoQuickRaceStartsStartOneRace) {
    Start();
    EXPECT_TRUE(router_->OnRace(EventsType::None));
    // Refused because the first start is still under way in the same frame. Its kind is recorded
    // all the same, which is why raceType is EventF below although only one race was started.
    EXPECT_FALSE(router_->OnRace(EventsType::EventF));
    Run(5.0f);
    EXPECT_EQ(router_->raceType(), EventsType::EventF);
    EXPECT_EQ(TotalPlay(), 1);
    EXPECT_EQ(router_->lastTrackIndex(), 0);
    // The main scene and one race scene; a second load would make it three.
    EXPECT_EQ(runtime_.scenes().sceneCount(), 2);
}

TEST_F(SceneRouteTest, RestartLoadsANewRaceOfTheSameKind) {
    Start();
    router_->OnRace(EventsType::None);
    Run(5.0f);
    // A restart counts as a new play and takes the next suffix, so the map stays the same but day
    // turns into dusk.
    router_->OnRestartGame();
    Run(5.0f);
    EXPECT_TRUE(router_->isOnRace());
    EXPECT_EQ(ContentScene(), "map1_dusk");
    EXPECT_EQ(TotalPlay(), 2);
}

TEST_F(SceneRouteTest, AMissingRaceSceneFallsBackToTheFirstMap) {
    Start({"map4_day"});
    // The first race adds "_day" to this name and so asks for map4_day, the scene left out above.
    data_->currentMode()->currentLevel()->sceneName = "map4";
    router_->OnRace(EventsType::None);
    Run(6.0f);
    EXPECT_EQ(ContentScene(), "map1_day");
    EXPECT_TRUE(router_->isOnRace());
}

TEST_F(SceneRouteTest, AFailedFallbackGoesHomeInsteadOfStrandingThePlayer) {
    Start({"map1_day", "map2_day"});
    // Both map2_day and the fallback map1_day are missing, so the router has no race scene left to
    // try.
    data_->currentMode()->currentLevel()->sceneName = "map2";
    router_->OnRace(EventsType::None);
    Run(8.0f);
    EXPECT_FALSE(router_->isOnRace());
    EXPECT_EQ(ContentScene(), "2_Garage");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Fallback race scene failed"));
    // The player can race again.
    EXPECT_TRUE(router_->OnRace(EventsType::None));
}

TEST_F(SceneRouteTest, SceneSwapReportsEachOutcomeOnce) {
    Start();
    struct Case {
        const char* scene;
        bool expected;
    };
    // The failing name sits between two good ones, to show that a swap still works after a failed
    // one has left no content scene.
    for (const Case& c :
         {Case{"2_Garage", true}, Case{"no_such_scene", false}, Case{"map3_fog", true}}) {
        // Collects every call, since a callback run twice would go unnoticed with a single bool.
        std::vector<bool> results;
        router_->StartCoroutine(
            SceneHelper::DOLoadScene(c.scene, [&](bool ok) { results.push_back(ok); }));
        Run(5.0f);
        ASSERT_EQ(results.size(), 1u) << c.scene;
        EXPECT_EQ(results[0], c.expected) << c.scene;
    }
    // The failed load had already taken the garage away; the last swap put in its own scene.
    EXPECT_EQ(ContentScene(), "map3_fog");
    EXPECT_TRUE(SceneHelper::isLoaded());
    EXPECT_TRUE(log_.Contains("OnSceneLoaded: map3_fog"));
    EXPECT_TRUE(log_.Contains("OnSceneUnloaded: 2_Garage"));
}

// Remote settings answer 0.5 s or 3 s after analytics start, or never (negative).
class ConsentTimingTest : public SceneRouteTest, public testing::WithParamInterface<float> {};

TEST_P(ConsentTimingTest, ConsentRunsExactlyOnce) {
    Start();
    while (!analyticsSuccess_) Run(kFrame);
    const float answer = GetParam();
    if (answer >= 0.0f) {
        Run(answer);
        analyticsSuccess_();
    }
    // With -1 nothing answers, and the router has to go on by itself within these 4 s. When an
    // answer does come, it must not add a second consent run to that one.
    Run(4.0f);
    EXPECT_EQ(router_->consentRuns(), 1);
    EXPECT_TRUE(router_->checkingUpdate);
    EXPECT_TRUE(router_->completeInit);
}

INSTANTIATE_TEST_SUITE_P(RemoteAnswers, ConsentTimingTest, testing::Values(0.5f, 3.0f, -1.0f));

TEST_F(SceneRouteTest, AfterAnOfflineStartTheNetworkComingBackGathersConsentOnceMore) {
    engine::Reachability::SetReachable(false);
    Start();
    Run(5.0f);
    EXPECT_TRUE(router_->checkNetwork);
    EXPECT_EQ(router_->consentRuns(), 1);
    engine::Reachability::SetReachable(true);
    Run(1.0f);
    EXPECT_FALSE(router_->checkNetwork);
    EXPECT_EQ(router_->consentRuns(), 2);
    // Consent runs twice, but the adverts may be started once at most.
    EXPECT_LE(router_->advertStarts(), 1);
}

TEST_F(SceneRouteTest, TheFirstScreensMoveTheEventWeekAndSaveTheEventRecord) {
    engine::ManualClock now{engine::DateTime(2024, 6, 23, 12, 0, 0)};
    // Set before Start, so the start-up already reads this date.
    engine::SetCurrentClock(&now);
    Start();
    Run(4.0f);
    data_->_player->canClaimDailyReward = true;  // no calendar: straight home
    // Drops the writes of the start-up, so the count below belongs to StartUIStup.
    store_.eventWrites = 0;
    router_->StartUIStup();
    EXPECT_TRUE(router_->gameLoaded());
    ASSERT_TRUE(data_->_eventData);
    // The event week containing June 23 runs from June 22 to June 29: E opens it and is under way,
    // F closes it and is still to come.
    EXPECT_EQ(data_->_eventData->timeStartEventE, engine::DateTime(2024, 6, 22));
    EXPECT_EQ(data_->_eventData->timeEndEventF, engine::DateTime(2024, 6, 29));
    EXPECT_EQ(data_->currentWeek, 1);
    EXPECT_GE(store_.eventWrites, 1);
    EXPECT_EQ(data_->eventELevelDatas.statusEvent, EventStatus::Happenning);
    EXPECT_EQ(data_->eventFLevelDatas.statusEvent, EventStatus::Coming);

    // A week later, on a later start, the counter goes on.
    data_->_player->firstOpen = false;
    now.SetUtcNow(engine::DateTime(2024, 6, 30, 12, 0, 0));
    router_->StartUIStup();
    // June 30 lies in the week starting on June 29, one further on, so the counter goes from 1 to
    // 2.
    EXPECT_EQ(data_->currentWeek, 2);
    EXPECT_EQ(data_->_eventData->timeStartEventE, engine::DateTime(2024, 6, 29));
    // The clock was given by address and is a local, so it is withdrawn before it goes out of
    // scope.
    engine::SetCurrentClock(nullptr);
}

TEST_F(SceneRouteTest, TheRateCheckFiresOnceFromTheSettingsLevel) {
    Start();
    data_->remoteConfig.LevelToShowRate = 3.0f;
    data_->_player->playerLevel = 2;
    // Level 2 is below the 3 from the settings, so the flag stays up; reaching 3 clears it, and a
    // cleared flag is what keeps the check from firing again.
    router_->CheckToSoRateApp();
    EXPECT_TRUE(data_->_player->canShowRate);
    data_->_player->playerLevel = 3;
    router_->CheckToSoRateApp();
    EXPECT_FALSE(data_->_player->canShowRate);
}

TEST_F(SceneRouteTest, BuyingABikeMakesItTheCurrentOne) {
    Start();
    CarData bike;
    bike.id = 3;
    router_->OnBuyCar(bike);
    // The bike's id is stored as it is, unlike the saved helmet records, which are looked up by id
    // - 1.
    EXPECT_EQ(data_->_player->currentCarIndex, 3);
}

}  // namespace

namespace {

TEST_F(SceneRouteTest, BackHomeTheSuggestionCheckGrantsTheHelmetAndSavesIt) {
    Start();
    engine::GameObject::Create("UIRoot").AddComponent<UIManager>();
    router_->uiManager = UIManager::Instance();
    data_->ResetTutorialStatus(TutorialID::Helmet);
    data_->SetTutorialDone(TutorialID::Upgrade);
    data_->_player->userData.totalWin = 2;
    // Looked up before the check runs: afterwards this helmet is owned and the same search would
    // find the next one.
    const HelmetData* granted = nullptr;
    for (const HelmetData& helmet : data_->helmetDatas.listHelmet)
        if (!helmet.isOwner && helmet.unLockType != UNLOCKTYPE::DailyReward) {
            granted = &helmet;
            break;
        }
    ASSERT_NE(granted, nullptr);

    router_->TutorialFunc();
    // The check comes after a short wait: not yet at 0.2 s, done by 0.3 s.
    Run(0.2f);
    EXPECT_FALSE(data_->GetTutorialStatus(TutorialID::Helmet));
    Run(0.1f);
    EXPECT_TRUE(data_->GetTutorialStatus(TutorialID::Helmet));
    EXPECT_FALSE(router_->useSuggestion);
    EXPECT_TRUE(store_.player->helmetDatas[granted->id - 1].isOwner);
    EXPECT_EQ(store_.player->helmetDatas[granted->id - 1].statusItem, StatusItem::Owner);
}

}  // namespace
