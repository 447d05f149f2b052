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
#include "game/frontend/kit/race_display_link.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/ui_language.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_manager.h"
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
#include "tools/shared/ui_shots.h"

namespace {

// Stands in for the race display, so the pause screen can come and go.
class StillRace : public RaceDisplayLink {
public:
    void SetUpButtonUI() override {}
    void OnResume() override {}
};

class MenuShots {
public:
    explicit MenuShots(UiShotWindow& shots) : shots_(shots) {}
    int Run();

private:
    void Frames(float seconds) { shots_.Frames(seconds); }
    bool Save(const std::string& name) { return shots_.Save(name); }

    UiShotWindow& shots_;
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
    manager.ShowLanguePopup({});
    Frames(0.6f);
    ui_.language->OnSelectLanguage(0);
    Frames(2.4f);
    saved = Save("07-language") && saved;
    ui_.language->Hide();
    Frames(0.6f);
    manager.ShowChooseAgePopup({});
    Frames(0.6f);
    ui_.age->SetAge(1);
    Frames(2.4f);
    saved = Save("08-age") && saved;
    ui_.age->Hide();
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
    const auto options = ParseUiShotOptions(argc, argv, "menu_screenshot", true);
    if (!options) return 2;
    UiShotWindow shots("menu_screenshot", *options);
    if (!shots.open()) return 1;
    return MenuShots(shots).Run();
}
