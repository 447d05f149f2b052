/*
 * A finished race is followed from the router to the result screen over the real main UI, with the
 * engine loop advanced by hand. The fixture loads the data, registers empty scenes, builds the UI
 * and then connects router, manager and result screen. OnCompleteLevel pays at once while the
 * screen needs time to appear, so the money is checked before the loop runs on and the screen
 * afterwards.
 */
#include <gtest/gtest.h>

#include "game/app/flow/route_controller.h"
#include "game/app/flow/scene_helper.h"
#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_finish.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "tests/game/app/data/game_data_fixture.h"
#include "tests/game/frontend/screens/frontend_scene.h"

namespace {

using frontend_testing::kFrame;

// The router over a started game with the main UI: a finished race goes to the result screen.
class ResultHandOverTest : public GameDataTest {
protected:
    ResultHandOverTest() {
        data_->LoadData();
        // Empty loaders are enough for a scene to be loaded by its name.
        for (const char* name : {"1_MainScene", "2_Garage", "map1_day"})
            runtime_.scenes().Register(name, [](engine::Scene&) {});
        runtime_.scenes().LoadScene("1_MainScene");
        runtime_.AddSystem(&uiSystem_);
        {
            engine::BuildScope scope;
            ui_ = BuildMainUI();
        }
        engine::GameObject::Create("SceneHelper").AddComponent<SceneHelper>();
        router_ = &engine::GameObject::Create("Router").AddComponent<RouteController>();
        router_->dataManager = data_.get();
        router_->uiManager = ui_.manager;
        // The callback is dropped, so nothing that waits for analytics is run.
        router_->startAnalytics = [](std::function<void()>) {};
        engine::Canvas::ForceUpdateCanvases();
        Run(2.0f);
        ui_.complete->Init(data_.get(), router_, ui_.manager);
    }
    ~ResultHandOverTest() override {
        // runtime_ was given a pointer to uiSystem_, which is declared later and therefore
        // destroyed first, so the system is taken out before the members go.
        runtime_.RemoveSystem(&uiSystem_);
        runtime_.Quit();
    }
    void Run(float seconds) { runtime_.Run(seconds, kFrame); }

    frontend_testing::TestTexts texts_;
    engine::Runtime runtime_;
    engine::TweenManager tweens_;
    engine::UISystem uiSystem_;
    MainUI ui_;
    RouteController* router_ = nullptr;
};

TEST_F(ResultHandOverTest, AFinishedRaceIsPaidAndShownOnTheResultScreen) {
    ASSERT_TRUE(router_->OnRace(EventsType::None));
    Run(5.0f);
    const int coins = data_->_player->coinCurrency;
    FakePlayerData player;
    player.name = "YOU";
    player.isPlayer = true;
    player.order = 2;
    player.lapComplete = 2;
    FakePlayerData winner;
    winner.name = "Rider";
    winner.order = 1;
    // Copied before the payment, which moves the current level on to 2; the reward paid is that of
    // level 1.
    const LevelData level = *data_->currentMode()->currentLevel();
    router_->OnCompleteLevel({winner, player}, 2, 40, 3);
    EXPECT_EQ(data_->_player->userData.totalWin, 1);
    // (20 + 2) x 100 + 40 collected + the level's reward, paid before the screen shows.
    EXPECT_EQ(data_->_player->coinCurrency, coins + 2200 + 40 + level.reward);
    EXPECT_EQ(data_->levelDatas.listMode[0].currentLevelIndex, 2);
    Run(3.6f);
    EXPECT_EQ(ui_.manager->lastStateActive, UIGameState::Complete);
    EXPECT_TRUE(ui_.complete->gameObject().activeInHierarchy());
    EXPECT_EQ(ui_.complete->rank, 2);
    // playerIndex counts rows from 0, so rank 2 is row 1.
    EXPECT_EQ(ui_.complete->uiFinish->playerIndex, 1);
}

}  // namespace
