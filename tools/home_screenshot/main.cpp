// Shows the home screen, race selection and the race popups with sample progress in the game
// window and saves a frame of each, to check the menus by eye at any screen shape. Under Xvfb:
//   xvfb-run -s "-screen 0 1280x720x24" home_screenshot 1280 720 out-folder
//
//   home_screenshot WIDTH HEIGHT OUTPUT-FOLDER [LANGUAGE]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_ui_renderer.h"
#include "game/app/data/game_data.h"
#include "game/app/data/table_loader.h"
#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_select_level.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_library.h"
#include "platform/ui/png_image.h"
#include "platform/ui/ui_system.h"
#include "tools/shared/ui_shots.h"

namespace {

// The fixed indices set what the loaded data must hold: at least two modes, five levels in the
// first mode and two entries in listCar. It runs after LoadData so that loading cannot overwrite
// these values.
void SampleProgress(GameData& data) {
    PlayerModel& player = *data._player;
    player.playerName = "Rider 0042";
    player.playerLevel = 5;
    player.coinCurrency = 24500;
    player.cashCurrency = 320;
    auto& modes = data.levelDatas.listMode;
    modes[1].isOwner = true;
    // Set by hand to the sum of the stars below, 3 + 3 + 2 + 1 + 0 = 9. Change both together, or
    // the mode's total will disagree with its levels.
    modes[0].totalStar = 9;
    modes[1].totalStar = 2;
    const int stars[] = {3, 3, 2, 1, 0};
    for (int i = 0; i < 5; ++i) {
        modes[0].listLevel[static_cast<size_t>(i)].isOwner = true;
        modes[0].listLevel[static_cast<size_t>(i)].star = stars[i];
    }
    modes[0].currentLevelIndex = 2;
    data.eventELevelDatas.statusEvent = EventStatus::Happenning;
    data.carDatas.listCar[1].adsCount = 1;
    data.currentCoinReward = 5000;
    data.currentCashReward = 20;
}

class MenuShots {
public:
    explicit MenuShots(UiShotWindow& shots) : shots_(shots) {}
    int Run();

private:
    void Frames(float seconds) { shots_.Frames(seconds); }
    bool Save(const std::string& name) { return shots_.Save(name); }

    // Borrowed from main, which keeps the window alive until Run has returned.
    UiShotWindow& shots_;
};

int MenuShots::Run() {
    // The store, the clock and the generator are declared before the data that uses them, so they
    // are destroyed after it. The fixed date and seed start each run alike, which keeps shots
    // comparable.
    InMemoryRecordStore store;
    engine::ManualClock clock(engine::DateTime(2026, 6, 9, 10, 0, 0, engine::DateTimeKind::Utc));
    engine::Random random(5);
    GameData data(store, clock, random, engine::PlayerPrefs::Store());
    data.tableAssets = LoadTableAssets().tables;
    data.LoadData();
    SampleProgress(data);

    MainUI ui;
    {
        engine::BuildScope scope;
        ui = BuildMainUI();
    }
    engine::Canvas::ForceUpdateCanvases();
    Frames(UiShotWindow::kFrame);
    UIManager& manager = *ui.manager;
    // InitGame is a coroutine: the frames run after this call carry it forward, and the screens
    // get their data only after those 1.2 seconds.
    manager.StartCoroutine(manager.InitGame(nullptr, nullptr));
    Frames(1.2f);
    // The start-up had no data manager; hand over the sample one.
    manager._dataManager = &data;
    ui.home.home->Init(&manager, ui.screens.at(UIGameState::Garage), &data);
    ui.home.selectLevel->Init(&data, &manager);
    ui.home.buyCar->Init(&data, &manager);
    ui.home.selectMap->Init(&data, &manager);
    ui.home.levelUp->StartGame(&data);
    // One below the sample player's level 5, and set after StartGame, so that the popup has a step
    // from 4 to 5 to show.
    ui.home.levelUp->lastLevel = 4;

    int failures = 0;
    // Lets the screen move for the given time before saving. A failed save is counted and the run
    // goes on, so one bad file does not cost the later shots.
    auto shot = [&](const std::string& name, float seconds) {
        Frames(seconds);
        if (!Save(name)) ++failures;
    };
    manager.SetUIActive(UIGameState::Home);
    shot("01-home", 1.2f);
    manager.SetUIActive(UIGameState::SelectLevel);
    shot("02-modes", 1.0f);
    ui.home.selectLevel->PlayAnimMode();
    // A shorter wait than for the other shots, to catch the highlight a quarter of a second after
    // it starts.
    shot("03-modes-highlight", 0.25f);
    ui.home.selectLevel->popupSelectMode->OnClickSelect(&data.levelDatas.listMode[0]);
    shot("04-levels", 1.2f);
    ui.home.buyCar->SetData({});
    manager.ShowBuyCar({});
    shot("05-buy-bike", 1.0f);
    ui.home.buyCar->Hide();
    // These frames are not saved; they give the closing popup time to leave before the next one
    // opens.
    Frames(1.2f);
    manager.ShowSelectMap({}, {});
    shot("06-map-choice", 1.0f);
    ui.home.selectMap->Hide();
    Frames(1.2f);
    manager.SetUIActive(UIGameState::Home);
    Frames(1.0f);
    manager.ShowLevelUp({});
    shot("07-level-up-badge", 0.6f);
    // The same popup again, 3.6 seconds after it was opened.
    shot("08-level-up", 3.0f);
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseUiShotOptions(argc, argv, "home_screenshot", true);
    if (!options) return 2;
    UiShotWindow shots("home_screenshot", *options);
    if (!shots.open()) return 1;
    // The count of failed saves is reduced to 0 or 1, which keeps it apart from exit code 2 for
    // unusable arguments.
    return MenuShots(shots).Run() == 0 ? 0 : 1;
}
