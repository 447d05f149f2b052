/*
 * Builds the whole main UI for a test, with its own texts, preferences file and screen size, and
 * takes it through start-up. FrontendScene relies on the order of its members: preferences and
 * texts register themselves process-wide first, so they are in place when BuildMainUI runs in the
 * constructor body. Frames then pass through Run, and the destructors withdraw what was registered
 * so that the next scene can register its own.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/placeholder_screen.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/storage/temp_folder.h"

namespace frontend_testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// Texts of two languages, so titles can be checked without the content folder.
class TestTexts {
public:
    TestTexts() : localization_(Sources()) { engine::Localization::SetInstance(&localization_); }
    // Withdraws the global pointer before localization_ is destroyed, so nobody can reach a dead
    // object through it.
    ~TestTexts() { engine::Localization::SetInstance(nullptr); }
    // A copy would carry a callback and a preferences pointer that still refer to the first
    // object.
    TestTexts(const TestTexts&) = delete;
    TestTexts& operator=(const TestTexts&) = delete;

    engine::Localization& localization() { return localization_; }

private:
    engine::LocalizationSources Sources() {
        // An unknown code gives no value, which differs from an empty file. The code is turned
        // into a std::string because this map cannot be searched with a string_view.
        return {[this](std::string_view code) -> std::optional<std::string> {
                    const auto it = files_.find(std::string(code));
                    if (it == files_.end()) return std::nullopt;
                    return it->second;
                },
                &prefs_};
    }

    // French has just two of the words, \"setting\" and \"events\"; the other keys exist in
    // English alone.
    std::map<std::string, std::string> files_ = {
        {"en", R"({"language": "English", "words": {"events": "Events", "garage": "Garage",
                   "home": "Home", "setting": "Settings", "race": "Race",
                   "flipimage": "Flip Cards", "shop": "Shop", "music": "Music",
                   "sound": "Sound", "controller": "Controller", "controlbuttons": "Buttons",
                   "controltilt": "Tilt", "controltiltgas": "Auto Drive",
                   "graphic": "Graphics", "low": "Low", "medium": "Medium", "high": "High",
                   "language": "Language", "pause": "Pause", "continuegame": "Continue",
                   "restart": "Restart", "quit": "Quit", "ratetitle": "Enjoying it?",
                   "ratetext": "Rate us", "later": "Later", "rate": "Rate",
                   "nointernet": "No Internet", "nointernettext": "Check your network",
                   "ok": "OK", "loading": "Loading", "getcoin": "You got {0} coins", "tip1": "Tip one", "tip2": "Tip two",
                   "tip3": "Tip three", "tip4": "Tip four"}})"},
        {"fr", R"({"language": "Français", "words": {"setting": "Paramètres",
                   "events": "Événements"}})"},
    };
    engine::testing_support::TempFolder folder_;
    engine::Preferences prefs_{folder_ / "preferences.json"};
    // Has to stay last: its initialiser calls Sources(), which hands out access to files_ and
    // prefs_, so both must already be built.
    engine::Localization localization_;
};

// The process-wide preferences in a folder of their own while it lives, with the renderer's
// default quality stored so the settings screen's quality chooser keeps it.
class TestPreferences {
public:
    TestPreferences() {
        engine::PlayerPrefs::UseFile(folder_ / "preferences.json");
        // Stored after UseFile, so the value goes into the temporary file and not into whichever
        // file was in use before.
        engine::PlayerPrefs::SetInt("GraphicManager", 2);
    }
    // Lets go of the file while folder_ still exists.
    ~TestPreferences() { engine::PlayerPrefs::UseFile({}); }
    TestPreferences(const TestPreferences&) = delete;
    TestPreferences& operator=(const TestPreferences&) = delete;

    const engine::testing_support::TempFolder& folder() const { return folder_; }

private:
    engine::testing_support::TempFolder folder_;
};

// The main UI on a 1280 x 720 screen (one canvas unit per pixel) or one of another size, after
// the UI start-up.
struct FrontendScene {
    // Preferences and texts stay ahead of the rest, so they are built before the UI that reads
    // them and destroyed after it.
    TestPreferences preferences;
    TestTexts texts;
    engine::Runtime runtime;
    engine::TweenManager tweens;
    engine::UISystem uiSystem;
    MainUI ui;

    explicit FrontendScene(bool startUp = true, int width = 1280, int height = 720) {
        // Set before the UI is built, so its layout is worked out for this size from the start.
        engine::Screen::SetSize(width, height);
        {
            // The scope closes with this block, before the UI system is added and the first frame
            // runs.
            engine::BuildScope scope;
            ui = BuildMainUI();
        }
        runtime.AddSystem(&uiSystem);
        engine::Canvas::ForceUpdateCanvases();
        runtime.Step(kFrame);
        // With startUp false the UI has been built and stepped one frame, and the test can call
        // StartUp itself.
        if (startUp) StartUp();
    }

    ~FrontendScene() {
        // The runtime was given a pointer to uiSystem, which is destroyed before the runtime, so
        // it is taken out first.
        runtime.RemoveSystem(&uiSystem);
        // The size is process-wide, so a scene of another size must not pass it on to the next
        // test.
        engine::Screen::SetSize(1280, 720);
    }
    FrontendScene(const FrontendScene&) = delete;
    FrontendScene& operator=(const FrontendScene&) = delete;

    // The start-up routine, then long enough for every hide to finish.
    void StartUp() {
        // Starting the routine does not finish it; the frames of the Run below carry it to its
        // end.
        ui.manager->StartCoroutine(ui.manager->InitGame(nullptr, nullptr));
        Run(1.2f);
    }
    void Run(float seconds) { runtime.Run(seconds, kFrame); }

    UIManager& manager() { return *ui.manager; }
    // A state that has no screen makes at() throw, so a wrong state shows up here and not as a
    // null pointer later.
    PopupBase& screen(UIGameState state) { return *ui.screens.at(state); }
    UIPlaceholderScreen& placeholder(UIGameState state) { return *ui.placeholders.at(state); }
};

}  // namespace frontend_testing
