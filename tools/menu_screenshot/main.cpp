// Shows each menu screen of the main UI in the game window and saves a frame of it: the
// loading screen, the settings, the pause screen over a race, the rate and no-internet
// popups. For checking the layouts by eye at any size and in any language. Under Xvfb:
//   xvfb-run -s "-screen 0 1280x720x24" menu_screenshot 1280 720 out-folder [LANGUAGE]
//
//   menu_screenshot WIDTH HEIGHT OUTPUT-FOLDER [LANGUAGE]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/desktop_events.h"
#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_ui_renderer.h"
#include "game/frontend/main_ui_builder.h"
#include "game/frontend/race_display_link.h"
#include "game/frontend/ui_loading.h"
#include "game/frontend/ui_manager.h"
#include "game/frontend/word_ids.h"
#include "platform/input/input_system.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_library.h"
#include "platform/ui/png_image.h"
#include "platform/ui/ui_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for the race display, so the pause screen can come and go.
class StillRace : public RaceDisplayLink {
public:
    void SetUpButtonUI() override {}
    void OnResume() override {}
};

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
            events_.Pump();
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
        std::string error;
        const std::string path = (folder_ / (name + ".png")).string();
        if (!engine::WritePngFile(path, window_.ReadFrame(), &error)) {
            std::fprintf(stderr, "menu_screenshot: %s not saved: %s\n", path.c_str(),
                         error.c_str());
            return false;
        }
        std::printf("saved %s\n", path.c_str());
        return true;
    }

    GameWindow& window_;
    GlUiRenderer& renderer_;
    std::filesystem::path folder_;
    engine::Runtime runtime_;
    engine::InputSystem input_{runtime_};
    engine::TweenManager tweens_;
    engine::UISystem uiSystem_;
    DesktopEvents events_{
        runtime_, &input_.device(), {nullptr, [this] { window_.UpdateScreenSize(); }, nullptr}};
    MainUI ui_;
    StillRace race_;
};

int MenuShots::Run() {
    {
        engine::BuildScope scope;
        ui_ = BuildMainUI();
    }
    engine::Canvas::ForceUpdateCanvases();
    ui_.manager->StartCoroutine(ui_.manager->InitGame(nullptr, nullptr));
    Frames(1.2f);
    UIManager& manager = *ui_.manager;
    bool saved = true;

    // A race load part of the way.
    manager.ShowLoading({}, 4.0f, 0.8f, false);
    Frames(2.6f);
    saved = Save("01-loading") && saved;
    ui_.loadingUI->HideLoading();
    Frames(0.6f);
    manager.ShowLoading({}, 2.0f, 1.0f, false);
    Frames(2.4f);
    saved = Save("02-loading-next-picture") && saved;
    ui_.loadingUI->HideLoading();
    Frames(0.6f);

    manager.ShowTopBar({});
    manager.SetUIActive(UIGameState::Setting);
    Frames(1.2f);
    saved = Save("03-settings") && saved;

    manager.SetUIActive(UIGameState::Home);
    Frames(1.2f);
    manager.ShowRate({});
    Frames(0.6f);
    saved = Save("04-rate") && saved;
    ui_.manager->popupRate->Hide();
    Frames(0.6f);
    manager.ShowNoInternet({});
    Frames(0.6f);
    saved = Save("05-no-internet") && saved;
    ui_.manager->popupNoInternet->Hide();
    Frames(0.6f);

    manager.HideTopBar();
    RaceDisplayLink::SetCurrent(&race_);
    manager.SetUIActive(UIGameState::Ingame);
    Frames(1.2f);
    race_.OnPauseClick();
    Frames(1.2f);
    saved = Save("06-pause") && saved;
    manager.OnPauseGame(false);
    Frames(0.6f);
    RaceDisplayLink::SetCurrent(nullptr);
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: menu_screenshot WIDTH HEIGHT OUTPUT-FOLDER [LANGUAGE]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        std::fprintf(stderr, "menu_screenshot: bad size %s x %s\n", argv[1], argv[2]);
        return 2;
    }
    const std::filesystem::path folder = argv[3];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "menu_screenshot: cannot create %s: %s\n", argv[3],
                     error.message().c_str());
        return 2;
    }
    // The settings the screens keep (quality, volumes, language) go beside the frames.
    engine::PlayerPrefs::UseFile(folder / "preferences.json");
    engine::Localization texts({[](std::string_view code) {
                                    return engine::Resources::LoadText("localization/" +
                                                                       std::string(code));
                                },
                                &engine::PlayerPrefs::Store()});
    engine::Localization::SetInstance(&texts);
    if (argc == 5 && !texts.SetLanguage(argv[4])) {
        std::fprintf(stderr, "menu_screenshot: no language %s\n", argv[4]);
        return 2;
    }
    GameWindow window;
    std::string why;
    if (!window.Open("Moto Circuit menu screenshots", width, height, why)) {
        std::fprintf(stderr, "menu_screenshot: %s\n", why.c_str());
        return 1;
    }
    engine::FontLibrary::LoadDefaultFonts();
    const auto renderer = GlUiRenderer::Create();
    if (!renderer) return 1;
    int status = 0;
    {
        MenuShots shots(window, *renderer, folder);
        status = shots.Run();
    }
    engine::Localization::SetInstance(nullptr);
    engine::PlayerPrefs::UseFile({});
    return status;
}
