#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "desktop/desktop_events.h"
#include "desktop/game_window.h"
#include "desktop/gl_ui_renderer.h"
#include "game/app/data/record_store.h"
#include "platform/input/input_system.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/ui_system.h"

// What the UI screenshot tools share: their arguments, a window with the UI renderer and a
// runtime stepping the UI at 60 frames a second, and saving frames as PNG files.

//   TOOL WIDTH HEIGHT OUTPUT-FOLDER [LANGUAGE]
struct UiShotOptions {
    int width = 0;
    int height = 0;
    std::filesystem::path folder;  // created when missing; the frames and preferences go here
    std::string language;          // empty: the default
};
// Prints the usage or the fault, named after `tool`, and gives nullopt on bad arguments.
std::optional<UiShotOptions> ParseUiShotOptions(int argc, char** argv, const char* tool,
                                                bool takesLanguage);

// Records kept in memory only: nothing a tool shows reaches a save file.
class InMemoryRecordStore : public RecordStore {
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

// Preferences beside the frames, the texts in the chosen language, the window, the UI renderer
// and a runtime with input, tweens and the UI system. Check `open()` before use.
class UiShotWindow {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    UiShotWindow(const char* tool, const UiShotOptions& options);
    ~UiShotWindow();
    UiShotWindow(const UiShotWindow&) = delete;
    UiShotWindow& operator=(const UiShotWindow&) = delete;

    bool open() const { return runtime_ != nullptr; }
    GameWindow& window() { return window_; }
    engine::Runtime& runtime() { return *runtime_; }
    engine::InputSystem& input() { return *input_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Steps, draws and shows frames for `seconds` of game time, with the window's events.
    void Frames(float seconds);
    // The current UI as `name`.png in the folder; false with a message when not written.
    bool Save(const std::string& name);

private:
    void Draw();

    std::string tool_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Localization> texts_;
    GameWindow window_;
    std::unique_ptr<GlUiRenderer> renderer_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::TweenManager> tweens_;
    std::unique_ptr<engine::UISystem> uiSystem_;
    std::unique_ptr<DesktopEvents> events_;
};
