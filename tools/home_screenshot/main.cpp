// Shows the home screen, race selection and the race popups with sample progress in the game
// window and saves a frame of each, to check the menus by eye at any screen shape. Under Xvfb:
//   xvfb-run -s "-screen 0 1280x720x24" home_screenshot 1280 720 out-folder
//
//   home_screenshot WIDTH HEIGHT OUTPUT-FOLDER

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_ui_renderer.h"
#include "game/app/game_data.h"
#include "game/app/table_loader.h"
#include "game/frontend/home/ui_home.h"
#include "game/frontend/home/ui_select_level.h"
#include "game/frontend/main_ui_builder.h"
#include "game/frontend/popups/ui_popup_buy_car.h"
#include "game/frontend/popups/ui_popup_level_up.h"
#include "game/frontend/popups/ui_popup_select_map.h"
#include "game/frontend/ui_manager.h"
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

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The records of a player some races in, kept in memory only.
class SampleStore : public RecordStore {
public:
    std::optional<PlayerModel> LoadPlayer(const std::string&, SaveLoadNotes&) override {
        return std::nullopt;
    }
    std::optional<EventData> LoadEvent(const std::string&, SaveLoadNotes&) override {
        return std::nullopt;
    }
    void SavePlayer(const PlayerModel&, const ErrorCallback&, const std::string&) override {}
    void SaveEvent(const EventData&, const ErrorCallback&, const std::string&) override {}
    void OnReset(const std::string&) override {}
};

void SampleProgress(GameData& data) {
    PlayerModel& player = *data._player;
    player.playerName = "Rider 0042";
    player.playerLevel = 5;
    player.coinCurrency = 24500;
    player.cashCurrency = 320;
    auto& modes = data.levelDatas.listMode;
    modes[1].isOwner = true;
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
    MenuShots(GameWindow& window, GlUiRenderer& renderer, std::filesystem::path folder)
        : window_(window), renderer_(renderer), folder_(std::move(folder)) {
        runtime_.AddSystem(&uiSystem_);
    }
    ~MenuShots() { runtime_.RemoveSystem(&uiSystem_); }
    MenuShots(const MenuShots&) = delete;
    MenuShots& operator=(const MenuShots&) = delete;

    int Run();

private:
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            runtime_.Step(kFrame);
            Draw();
            window_.Swap();
        }
    }
    void Draw() {
        glViewport(0, 0, window_.drawableWidth(), window_.drawableHeight());
        glClearColor(0.05f, 0.06f, 0.08f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderer_.DrawCanvases(window_.drawableWidth(), window_.drawableHeight());
    }
    bool Save(const std::string& name) {
        Draw();
        glFinish();
        const engine::RgbaPixels frame = window_.ReadFrame();
        std::string error;
        const std::string path = (folder_ / (name + ".png")).string();
        if (!engine::WritePngFile(path, frame, &error)) {
            std::fprintf(stderr, "home_screenshot: %s: %s\n", path.c_str(), error.c_str());
            return false;
        }
        std::printf("saved %s\n", path.c_str());
        return true;
    }

    GameWindow& window_;
    GlUiRenderer& renderer_;
    std::filesystem::path folder_;
    engine::Runtime runtime_;
    engine::TweenManager tweens_;
    engine::UISystem uiSystem_;
};

int MenuShots::Run() {
    SampleStore store;
    engine::ManualClock clock(engine::DateTime(2026, 6, 9, 10, 0, 0, engine::DateTimeKind::Utc));
    engine::Random random(5);
    engine::Preferences preferences(folder_ / "preferences.json");
    GameData data(store, clock, random, preferences);
    data.tableAssets = LoadTableAssets().tables;
    data.LoadData();
    SampleProgress(data);

    MainUI ui;
    {
        engine::BuildScope scope;
        ui = BuildMainUI();
    }
    engine::Canvas::ForceUpdateCanvases();
    Frames(kFrame);
    UIManager& manager = *ui.manager;
    manager.StartCoroutine(manager.InitGame(nullptr, nullptr));
    Frames(1.2f);
    // The start-up had no data manager; hand over the sample one.
    manager._dataManager = &data;
    ui.home.home->Init(&manager, ui.screens.at(UIGameState::Garage), &data);
    ui.home.selectLevel->Init(&data, &manager);
    ui.home.buyCar->Init(&data, &manager);
    ui.home.selectMap->Init(&data, &manager);
    ui.home.levelUp->StartGame(&data);
    ui.home.levelUp->lastLevel = 4;

    int failures = 0;
    auto shot = [&](const std::string& name, float seconds) {
        Frames(seconds);
        if (!Save(name)) ++failures;
    };
    manager.SetUIActive(UIGameState::Home);
    shot("01-home", 1.2f);
    manager.SetUIActive(UIGameState::SelectLevel);
    shot("02-modes", 1.0f);
    ui.home.selectLevel->PlayAnimMode();
    shot("03-modes-highlight", 0.25f);
    ui.home.selectLevel->popupSelectMode->OnClickSelect(&data.levelDatas.listMode[0]);
    shot("04-levels", 1.2f);
    ui.home.buyCar->SetData({});
    manager.ShowBuyCar({});
    shot("05-buy-bike", 1.0f);
    ui.home.buyCar->Hide();
    Frames(1.2f);
    manager.ShowSelectMap({}, {});
    shot("06-map-choice", 1.0f);
    ui.home.selectMap->Hide();
    Frames(1.2f);
    manager.SetUIActive(UIGameState::Home);
    Frames(1.0f);
    manager.ShowLevelUp({});
    shot("07-level-up-badge", 0.6f);
    shot("08-level-up", 3.0f);
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: home_screenshot WIDTH HEIGHT OUTPUT-FOLDER\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        std::fprintf(stderr, "home_screenshot: bad size %s x %s\n", argv[1], argv[2]);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[3], error);
    if (error) {
        std::fprintf(stderr, "home_screenshot: cannot create %s: %s\n", argv[3],
                     error.message().c_str());
        return 2;
    }
    engine::Preferences textPreferences(std::filesystem::path(argv[3]) / "texts.json");
    engine::Localization texts({[](std::string_view code) {
                                    return engine::Resources::LoadText("localization/" +
                                                                       std::string(code));
                                },
                                &textPreferences});
    engine::Localization::SetInstance(&texts);
    GameWindow window;
    std::string why;
    if (!window.Open("Moto Circuit menus", width, height, why)) {
        std::fprintf(stderr, "home_screenshot: %s\n", why.c_str());
        return 1;
    }
    engine::FontLibrary::LoadDefaultFonts();
    const auto renderer = GlUiRenderer::Create();
    if (!renderer) return 1;
    int failures = 0;
    {
        MenuShots shots(window, *renderer, argv[3]);
        failures = shots.Run();
    }
    return failures == 0 ? 0 : 1;
}
