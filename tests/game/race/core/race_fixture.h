/*
 * Builds a complete race without a display and steps it frame by frame until a condition holds.
 * The constructor clears and seeds the global state, loads the data, sets the router and only then
 * builds the scene; the destructor undoes the static settings, so one test can run several races
 * in turn.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/app/data/data_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/route_controller_link.h"
#include "game/race/drivers/input_manager.h"
#include "game/race/scene/race_scene.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"
#include "tests/game/app/data/test_folders.h"

// One race scene headless, with a fresh data manager and a router that records the result.
class RaceFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit RaceFixture(const RaceSceneSettings& settings, uint32_t seed = 7) {
        Ferrowin::InputManager::ClearGlobalState();
        engine::GlobalRandom().InitState(seed);
        // Must come before LoadData, so that preferences are kept in the temporary folder.
        engine::PlayerPrefs::UseFile(folder.path() / "preferences.json");
        data = &engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        engine::Object::DontDestroyOnLoad(&data->gameObject());
        data->LoadData();
        RouteControllerLink::SetCurrent(&router);
        scene = RaceScene::Build(settings);
    }
    ~RaceFixture() {
        // The router is a member, so the static pointer to it is cleared before it dies.
        RouteControllerLink::SetCurrent(nullptr);
        Ferrowin::InputManager::ClearGlobalState();
        DataManagerBase::SAVEFILE = "game";
        engine::PlayerPrefs::UseFile({});
    }

    GameController& race() { return *scene.controller; }

    // Frames of `frame` seconds until `done` holds or `seconds` of game time have passed;
    // whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds, float frame = kFrame) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            runtime.Step(frame);
            if (done()) return true;
        }
        // Asked once more when time runs out, so a condition that counts its calls counts one
        // extra; with zero seconds this is the only call.
        return done();
    }
    bool RunToStart(float seconds = 15.0f) {
        return RunUntil([&] { return race().isRace(); }, seconds);
    }

    // Members are destroyed in reverse order: the scene goes before the runtime, and the folder
    // goes last.
    testing_support::TempDataFolder folder;
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::PhysicsWorld world{runtime};
    engine::TweenManager tweens{runtime};
    DataManager* data = nullptr;
    RaceResultRecorder router;
    RaceScene scene;
};
