// Drives the main UI in the game window with real mouse events: switches screens through
// clicks, counts coins up in the top bar and shows toasts, saving frames along the way and
// printing PASS / FAIL per check, in English or the language given. Under Xvfb:
//   xvfb-run -s "-screen 0 1920x1080x24" ui_window_check 1920 1080 out-folder ja
//
//   ui_window_check WIDTH HEIGHT OUTPUT-FOLDER [LANGUAGE]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/desktop_events.h"
#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_ui_renderer.h"
#include "game/app/data/data_manager.h"
#include "game/frontend/kit/ui_currency.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/placeholder_screen.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_topbar.h"
#include "platform/core/format.h"
#include "platform/input/input_system.h"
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
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "tools/shared/ui_shots.h"

namespace {

constexpr float kFrame = UiShotWindow::kFrame;

// Plays one fixed session against the UI and counts the checks that fail. The screens, buttons and
// toast all come from mainUi_, which stays empty until StartUp builds it, so StartUp has to run
// before anything else touches it. UI time moves on only through Frames, so each effect of a click
// or a state change needs frames run before it is checked.
class WindowCheck {
public:
    explicit WindowCheck(UiShotWindow& shots) : shots_(shots), window_(shots.window()) {}

    int Run();

private:
    // Frames at a steady 60 Hz, with the window's events handled as the game does.
    void Frames(float seconds) { shots_.Frames(seconds); }
    // A frame that cannot be saved counts as a failed check; a saved one prints nothing, so the
    // PASS lines stay about the UI.
    void Save(const std::string& name) {
        if (!shots_.Save(name)) Check(false, "saved " + name);
    }
    void Check(bool ok, const std::string& what) {
        std::printf("%s %s\n", ok ? "PASS" : "FAIL", what.c_str());
        if (!ok) ++failures_;
    }
    // A left click in the middle of the button, pushed as SDL events in window points.
    void Click(const engine::Button& button) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the button.
        const auto corners = engine::RectTransformOf(button.gameObject()).GetWorldCorners();
        const float x = (corners[0].x + corners[2].x) * 0.5f;
        const float y = (corners[0].y + corners[2].y) * 0.5f;
        int points = 0;
        SDL_GetWindowSize(window_.handle(), &points, nullptr);
        // UI coordinates are in drawable pixels while SDL mouse events are in window points, and
        // the two differ on high-density displays. With 3840 pixels over 1920 points the scale is
        // 2, so x = 1000 becomes 500. A window width of zero falls back to 1 instead of dividing
        // by zero.
        const float scale =
            points > 0 ? static_cast<float>(window_.drawableWidth()) / static_cast<float>(points)
                       : 1.0f;
        const int wx = static_cast<int>(x / scale);
        // UI y grows upwards and SDL's grows downwards, hence the flip: at height 1080 and scale
        // 1, y = 1000 becomes 80.
        const int wy = static_cast<int>((static_cast<float>(engine::Screen::height()) - y) / scale);
        const Uint32 id = SDL_GetWindowID(window_.handle());
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = id;
        motion.motion.x = wx;
        motion.motion.y = wy;
        SDL_PushEvent(&motion);
        // Lets the UI handle the move first, so the pointer already rests on the button when the
        // press arrives.
        Frames(0.1f);
        // Press and release are followed by two frames each, so they are handled in different
        // frames, as with a real click, and not as one batch.
        for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SDL_Event press{};
            press.type = type;
            press.button.windowID = id;
            press.button.button = SDL_BUTTON_LEFT;
            press.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            press.button.clicks = 1;
            press.button.x = wx;
            press.button.y = wy;
            SDL_PushEvent(&press);
            Frames(2 * kFrame);
        }
    }
    // The manager must name the state as its last active one and the screen object must really be
    // active, parents included. A state without a screen gives false.
    bool Shown(UIGameState state) {
        const auto& screens = mainUi_.manager->gameStatesUI;
        const auto found = screens.find(state);
        return mainUi_.manager->lastStateActive == state && found != screens.end() &&
               found->second && found->second->gameObject().activeInHierarchy();
    }
    bool NothingUp() {
        for (const auto& [state, screen] : mainUi_.screens)
            if (screen->gameObject().activeInHierarchy()) return false;
        return !mainUi_.topBar->gameObject().activeInHierarchy() &&
               !mainUi_.toast->gameObject().activeInHierarchy();
    }
    void StartUp();
    void ShowScreen(UIGameState state, const std::string& frame);

    UiShotWindow& shots_;
    GameWindow& window_;
    MainUI mainUi_;
    int failures_ = 0;
};

// Nothing shows before the start-up routine has run, nor while it runs.
void WindowCheck::StartUp() {
    {
        // The inner block closes the build scope before the canvases are updated and the first
        // frame runs.
        engine::BuildScope scope;
        mainUi_ = BuildMainUI();
    }
    engine::Canvas::ForceUpdateCanvases();
    Frames(kFrame);
    Save("00-start");
    bool quiet = NothingUp();
    mainUi_.manager->StartCoroutine(mainUi_.manager->InitGame(nullptr, nullptr));
    // Looks after every one of the 72 frames, about 1.2 seconds, and quiet never turns true again,
    // so a screen that flashes up for a single frame still fails the check.
    for (int frame = 0; frame < 72; ++frame) {
        Frames(kFrame);
        quiet = quiet && NothingUp();
    }
    Check(quiet, "no screen, top bar or toast up during start-up");
}

// The one-second wait lets the switch finish, and the picture is saved before the check, so a
// failure has its frame to look at.
void WindowCheck::ShowScreen(UIGameState state, const std::string& frame) {
    mainUi_.manager->SetUIActive(state);
    Frames(1.0f);
    Save(frame);
    Check(Shown(state), std::string(UIGameStateName(state)) + " screen shown");
}

// The steps build on one another: each starts from the screen the previous one left up. Returns
// the number of failed checks.
int WindowCheck::Run() {
    StartUp();
    mainUi_.manager->ShowTopBar({});
    mainUi_.manager->SetUIActive(UIGameState::Home);
    Frames(1.0f);
    Check(Shown(UIGameState::Home), "home screen shown at start");
    Save("01-home");

    // The top bar's shop button, clicked with the mouse, opens the shop.
    int shopClicks = 0;
    // Counted apart from the screen change, so a click that never arrived can be told from one
    // that arrived but opened nothing.
    mainUi_.topBar->shopButton->onClick.AddListener([&shopClicks] { ++shopClicks; });
    mainUi_.manager->OnShopTopBar([this] { mainUi_.manager->SetUIActive(UIGameState::Shop); });
    Click(*mainUi_.topBar->shopButton);
    Frames(0.1f);
    Save("02-to-shop-mid");
    Frames(1.0f);
    Save("03-shop");
    Check(shopClicks == 1, "mouse click reached the top bar's shop button");
    Check(Shown(UIGameState::Shop), "shop screen shown after the click");
    Check(!mainUi_.screens.at(UIGameState::Home)->gameObject().activeSelf(), "home screen hidden");

    // The placeholder's own back button returns home.
    int backClicks = 0;
    engine::Button& back = *mainUi_.placeholders.at(UIGameState::Shop)->backButton;
    back.onClick.AddListener([&backClicks] { ++backClicks; });
    Click(back);
    Frames(0.1f);
    Save("04-to-home-mid");
    Frames(1.0f);
    Check(backClicks == 1, "mouse click reached the shop screen's back button");
    Check(Shown(UIGameState::Home), "home screen shown after the back click");

    // New balances count up in the top bar.
    DataManager& data = mainUi_.manager->gameObject().AddComponent<DataManager>();
    data._player = PlayerModel{};
    data._player->coinCurrency = 12345;
    data._player->cashCurrency = 250;
    mainUi_.manager->_dataManager = &data;
    mainUi_.manager->UpdateMoney();
    engine::Text& coins = *mainUi_.topBar->currencyUI->coinValueText;
    Frames(0.1f);
    Save("05-coins-mid");
    // Read after 0.1 seconds, when the count should be under way. The check below rejects both 0
    // and 12345, so it fails if the text has not started or has jumped straight to the end.
    const std::string midway = coins.text();
    Frames(0.6f);
    Save("06-coins");
    Check(midway != "12345" && midway != "0", "coins counting midway (" + midway + ")");
    Check(coins.text() == "12345", "coin text reached 12345 (" + coins.text() + ")");
    Check(mainUi_.topBar->currencyUI->cashValueText->text() == "250", "cash text reached 250");

    // The screens with the longest titles.
    ShowScreen(UIGameState::Customize, "07-customize");
    ShowScreen(UIGameState::Setting, "08-settings");
    ShowScreen(UIGameState::FlipImage, "09-flip-cards");

    // A toast shows, then hides by itself.
    UIToast& toast = *mainUi_.toast;
    toast.Toast(engine::Format(LocalizedWord(WordIDs::getcoin), 12345), true, ToastType::Notice,
                1.0f);
    Frames(0.3f);
    Save("10-toast");
    Check(toast.isShow && toast.gameObject().activeInHierarchy(), "toast visible");
    Frames(2.5f);
    Save("11-toast-gone");
    Check(!toast.isShow && !toast.gameObject().activeSelf(), "toast hidden again");

    // A toast that blocks touches takes the click while it is up, and only then.
    int settingsBacks = 0;
    engine::Button& settingsBack = *mainUi_.placeholders.at(UIGameState::Customize)->backButton;
    ShowScreen(UIGameState::Customize, "12-customize-again");
    settingsBack.onClick.AddListener([&settingsBacks] { ++settingsBacks; });
    toast.Toast(LocalizedWord(WordIDs::loading), true, ToastType::Notice, 1.0f, true, true);
    Frames(0.3f);
    Save("13-blocking-toast");
    Click(settingsBack);
    Check(settingsBacks == 0, "the blocking toast took the click");
    Frames(2.0f);
    Save("14-blocking-toast-gone");
    // Checked apart from the toast itself, since a blocker left active would go on swallowing
    // clicks.
    Check(!toast.disableTouch->activeInHierarchy(), "the blocker went with the toast");
    Click(settingsBack);
    Frames(1.0f);
    // Exactly one also proves that the blocked click was not delivered late.
    Check(settingsBacks == 1 && Shown(UIGameState::Home), "clicks reach the screen again");
    // The manager lets go of the DataManager added above before the window and its UI are torn
    // down.
    mainUi_.manager->_dataManager = nullptr;
    return failures_;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseUiShotOptions(argc, argv, "ui_window_check", true);
    if (!options) return 2;
    // Declared outside the block so that the count outlives the window, which closes before the
    // summary is printed.
    int failures = 0;
    {
        UiShotWindow shots("ui_window_check", *options);
        if (!shots.open()) return 1;
        // The temporary WindowCheck holds references into shots and is gone by the end of this
        // statement, before shots is destroyed.
        failures = WindowCheck(shots).Run();
    }
    std::printf("%s: %d failure(s)\n", failures == 0 ? "PASS" : "FAIL", failures);
    // The count itself is not returned, because exit codes are commonly cut to eight bits and 256
    // failures would read as 0. Bad arguments give 2.
    return failures == 0 ? 0 : 1;
}
