#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/tressik.h"
#include "game/race/track/test_track.h"
#include "game/race/track/track.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene_manager.h"

// The test track loaded headless, with bikes placed along its centre line.
class BikeOnTestTrack : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        TestTrackScene::Register(runtime.scenes());
        runtime.scenes().LoadScene(TestTrackScene::Name);
        track = runtime.FindObjectOfType<Track>();
        ASSERT_NE(track, nullptr);
    }

    // A bike of the bike table at `distance` along the centre line, facing along it.
    Tressik& Spawn(float distance, int bikeId = 1) {
        return Spawn(distance, BikeTuningLoader::Load(bikeId).tuning);
    }
    Tressik& Spawn(float distance, const BikeTuning& tuning) {
        const TrackSample at = track->centreLine().SampleAt(distance);
        BikeSpawn spawn;
        spawn.position = at.position;
        spawn.heading = engine::Mathf::Atan2(at.forward.x, at.forward.z) * engine::Mathf::Rad2Deg;
        return BikeTemplate::Build(tuning, spawn);
    }

    // Runs frames for `seconds`, calling `each` after every frame.
    void Run(float seconds, const std::function<void()>& each = {}) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            runtime.Step(kFrame);
            if (each) each();
        }
    }

    engine::Runtime runtime;
    engine::PhysicsWorld world{runtime};
    Track* track = nullptr;
};
