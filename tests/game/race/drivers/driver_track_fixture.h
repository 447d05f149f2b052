#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "game/app/data/data_manager.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/tressik.h"
#include "game/race/drivers/car_input.h"
#include "game/race/drivers/driver_tuning.h"
#include "game/race/drivers/input_manager.h"
#include "game/race/route/basic_waypoint.h"
#include "game/race/route/route_builder.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/track/test_track.h"
#include "game/race/track/track.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "tests/game/app/data/test_folders.h"

// The test track headless with its route, and the player's driver on a bike at the start.
class DriverOnTestTrack : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Ferrowin::InputManager::ClearGlobalState();
        TestTrackScene::Register(runtime.scenes());
        runtime.scenes().LoadScene(TestTrackScene::Name);
        track = runtime.FindObjectOfType<Track>();
        ASSERT_NE(track, nullptr);
        route = &RouteBuilder::BuildForTrack(*track);
    }

    void TearDown() override {
        Ferrowin::InputManager::ClearGlobalState();
        if (data) {
            engine::Object::DestroyImmediate(&data->gameObject());
            DataManagerBase::SAVEFILE = "game";
            engine::PlayerPrefs::UseFile({});
        }
    }

    // A data manager whose player record picks the control scheme (none means Button).
    void UseControlType(ControlType type) {
        if (!data) {
            engine::PlayerPrefs::UseFile(folder.path() / "preferences.json");
            data = &engine::GameObject::Create("DataManager").AddComponent<DataManager>();
            data->_player = PlayerModel{};
        }
        data->_player->controlType = type;
    }

    // The player's bike on the road at `distance` along the route, `right` off the centre
    // and turned `turn` degrees from the road's heading, bound and racing.
    CarInput& SpawnPlayer(float distance = 0.0f, float right = 0.0f, float turn = 0.0f) {
        const RoutePoint at = route->GetRoutePoint(distance);
        BikeSpawn spawn;
        spawn.position = at.Position + at.RightDir * right +
                         engine::Vector3::down() * RouteBuilder::kHeightOverRoad;
        spawn.heading =
            engine::Mathf::Atan2(at.Direction.x, at.Direction.z) * engine::Mathf::Rad2Deg + turn;
        bike = &BikeTemplate::Build(BikeTuningLoader::Load(1).tuning, spawn);
        CarInput& driver =
            PlayerDriverTemplate::Attach(*bike, DriverTuningLoader::Load("player").tuning);
        driver.StartGame(route, 0.0f, nullptr);
        driver.isRace = true;
        driver.StartRace();
        // As if it had driven there: the waypoints before `distance` are behind it.
        size_t k = 1;
        while (k + 1 < route->Waypoints.size() && route->Distances[k] <= distance) ++k;
        if (distance > 0.0f) {
            driver.savedPoint = route->Waypoints[k - 1];
            driver.targetPoint = route->Waypoints[k];
            driver.nextPoint = route->Waypoints[k]->nextPoint;
        }
        return driver;
    }

    engine::Rigidbody& body() { return *bike->bikeReferences.BikeRb; }
    engine::Transform& rotator() { return *bike->bikeReferences.Rotator; }

    // How far the bike is to the side of the route's centre line at the driver's distance.
    float OffCentre(const CarInput& driver) {
        const RoutePoint at = route->GetRoutePoint(driver.distanceTravel);
        const engine::Vector3 off = bike->transform().position() - at.Position;
        return engine::Mathf::Abs(engine::Vector3::Dot(off, at.RightDir));
    }

    // Runs frames for `seconds`, calling `each` after every frame; stops early when it
    // returns false.
    void Run(float seconds, const std::function<bool()>& each = {}) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            runtime.Step(kFrame);
            if (each && !each()) return;
        }
    }

    testing_support::TempDataFolder folder;
    engine::Runtime runtime;
    engine::PhysicsWorld world{runtime};
    DataManager* data = nullptr;
    Track* track = nullptr;
    WayPointController* route = nullptr;
    Tressik* bike = nullptr;
};
