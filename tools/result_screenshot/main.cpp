// Shows the race result screen in the game window for a win and a loss with sample standings
// and saves a frame of the finishing order and of the reward panel for each. Under Xvfb:
//   xvfb-run -s "-screen 0 1280x720x24" result_screenshot 1280 720 out-folder
//
//   result_screenshot WIDTH HEIGHT OUTPUT-FOLDER

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_ui_renderer.h"
#include "game/app/game_data.h"
#include "game/app/table_loader.h"
#include "game/frontend/main_ui_builder.h"
#include "game/frontend/result/ui_complete.h"
#include "game/frontend/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_library.h"
#include "platform/ui/png_image.h"
#include "platform/ui/ui_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records kept in memory: nothing of the sample race reaches a save file.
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

std::vector<FakePlayerData> Standings(int place) {
    const char* names[] = {"Marco Vell", "Aiko Tan", "Lena Brandt", "Rui Costa", "Sam Okafor"};
    const char* bikes[] = {"Viper 600", "Storm R1", "Falcon GT",
                           "Blaze 450", "Nova X",   "Rogue 900"};
    std::vector<FakePlayerData> rows;
    int opponent = 0;
    for (int i = 1; i <= 6; ++i) {
        FakePlayerData row;
        row.isPlayer = i == place;
        row.name = row.isPlayer ? "You" : names[opponent++];
        row.carName = bikes[i - 1];
        row.order = i;
        row.lapComplete = 3;
        row.topCount = row.isPlayer && place == 1 ? 2 : 0;
        row.time = 154.37f + static_cast<float>(i - 1) * 2.61f;
        rows.push_back(row);
    }
    return rows;
}

class ResultShots {
public:
    ResultShots(GameWindow& window, GlUiRenderer& renderer, std::filesystem::path folder)
        : window_(window),
          renderer_(renderer),
          folder_(std::move(folder)),
          preferences_(folder_ / "preferences.json"),
          data_(store_, clock_, random_, preferences_) {
        runtime_.AddSystem(&uiSystem_);
    }
    ~ResultShots() { runtime_.RemoveSystem(&uiSystem_); }
    ResultShots(const ResultShots&) = delete;
    ResultShots& operator=(const ResultShots&) = delete;

    int Run() {
        data_.tableAssets = LoadTableAssets().tables;
        data_.LoadData();
        data_._player->playerLevel = 5;
        data_._player->coinCurrency = 12500;
        {
            engine::BuildScope scope;
            ui_ = BuildMainUI();
        }
        engine::Canvas::ForceUpdateCanvases();
        Frames(kFrame);
        ui_.manager->StartCoroutine(ui_.manager->InitGame(nullptr, nullptr));
        Frames(1.2f);
        ui_.complete->Init(&data_, nullptr, ui_.manager);
        level_.id = 4;
        level_.reward = 500;
        level_.expReward = 10;

        Race("win", 1);
        data_.remoteConfig.MinRankToWin = 3;
        Race("loss", 5);
        return saved_ == 6 ? 0 : 1;
    }

private:
    void Race(const std::string& name, int place) {
        ui_.manager->ShowComplete(&level_, Standings(place), 150, 5);
        Frames(4.4f);
        Save(name + "-order");
        ui_.complete->btnContinue->onClick.Invoke();
        Frames(0.55f);
        Save(name + "-counting");
        Frames(2.0f);
        Save(name + "-reward");
        ui_.manager->HideCurrentState();
        Frames(1.2f);
    }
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
    void Save(const std::string& name) {
        Draw();
        glFinish();
        const engine::RgbaPixels frame = window_.ReadFrame();
        std::string error;
        const std::string path = (folder_ / (name + ".png")).string();
        if (!engine::WritePngFile(path, frame, &error)) {
            std::fprintf(stderr, "result_screenshot: %s\n", error.c_str());
            return;
        }
        ++saved_;
        std::printf("saved %s\n", path.c_str());
    }

    GameWindow& window_;
    GlUiRenderer& renderer_;
    std::filesystem::path folder_;
    engine::Runtime runtime_;
    engine::TweenManager tweens_;
    engine::UISystem uiSystem_;
    SampleStore store_;
    engine::ManualClock clock_{engine::DateTime(2024, 6, 9, 10, 0, 0, engine::DateTimeKind::Utc)};
    engine::Random random_{7};
    engine::Preferences preferences_;
    GameData data_;
    MainUI ui_;
    LevelData level_;
    int saved_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: result_screenshot WIDTH HEIGHT OUTPUT-FOLDER\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        std::fprintf(stderr, "result_screenshot: bad size %s x %s\n", argv[1], argv[2]);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[3], error);
    if (error) {
        std::fprintf(stderr, "result_screenshot: cannot create %s: %s\n", argv[3],
                     error.message().c_str());
        return 2;
    }
    engine::Preferences languagePreferences(std::filesystem::path(argv[3]) / "language.json");
    engine::Localization texts({[](std::string_view code) {
                                    return engine::Resources::LoadText("localization/" +
                                                                       std::string(code));
                                },
                                &languagePreferences});
    engine::Localization::SetInstance(&texts);
    GameWindow window;
    std::string why;
    if (!window.Open("Moto Circuit result screen", width, height, why)) {
        std::fprintf(stderr, "result_screenshot: %s\n", why.c_str());
        return 1;
    }
    engine::FontLibrary::LoadDefaultFonts();
    const auto renderer = GlUiRenderer::Create();
    if (!renderer) return 1;
    int status = 0;
    {
        ResultShots shots(window, *renderer, argv[3]);
        status = shots.Run();
    }
    engine::Localization::SetInstance(nullptr);
    return status;
}
