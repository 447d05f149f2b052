/*
 * Builds the race display for a test and steps it at a fixed frame time. The constructor points
 * the preferences at a temporary folder, loads the data, builds the display and registers the UI
 * system with the runtime. The destructor unregisters it and resets the save name and preferences
 * file, which the whole process shares.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/app/data/data_manager.h"
#include "game/race/display/race_display_builder.h"
#include "game/race/display/ui_gameplay.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_system.h"
#include "tests/game/app/data/test_folders.h"

// The race display on a 1280 x 720 screen with a loaded data manager and no race.
struct DisplayFixture {
    static constexpr float kFrame = 1.0f / 60.0f;

    // Declared first and so destroyed last, after the runtime and the systems below.
    testing_support::TempDataFolder folder;
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::TweenManager tweens;
    engine::UISystem uiSystem;
    DataManager* data = nullptr;
    UIGameplay* ui = nullptr;

    // `laidOut` false leaves the display as built, before its canvas's first layout.
    explicit DisplayFixture(bool laidOut = true) {
        engine::Screen::SetSize(1280, 720);
        engine::PlayerPrefs::UseFile(folder.path() / "preferences.json");
        data = &engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        data->LoadData();
        ui = &RaceDisplayBuilder::Build();
        runtime.AddSystem(&uiSystem);
        if (!laidOut) return;
        engine::Canvas::ForceUpdateCanvases();
        runtime.Step(kFrame);
    }
    ~DisplayFixture() {
        // uiSystem is destroyed before runtime, being declared after it, so it is unregistered
        // while both still exist.
        runtime.RemoveSystem(&uiSystem);
        DataManagerBase::SAVEFILE = "game";
        engine::PlayerPrefs::UseFile({});
    }
    DisplayFixture(const DisplayFixture&) = delete;
    DisplayFixture& operator=(const DisplayFixture&) = delete;

    void Run(float seconds) { runtime.Run(seconds, kFrame); }
};
