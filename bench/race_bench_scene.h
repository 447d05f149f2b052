#pragma once

#include <filesystem>
#include <string>

#include "game/race/core/route_controller_link.h"
#include "game/race/scene/race_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/physics/physics_world.h"

namespace bench {

// One race scene with a fresh data folder, under the autopilot, with the seed 7, heard.
struct RaceBench {
    std::filesystem::path folder;
    engine::LogCapture quiet;
    engine::Runtime runtime;
    engine::PhysicsWorld physics{runtime};
    // The race is heard: every racer's engine sound is mixed, as a sound device would ask.
    engine::AudioSystem audio{runtime};
    engine::NullAudioDevice device{audio, runtime};
    RaceResultRecorder router;
    RaceScene scene;

    explicit RaceBench(const std::string& map = "map1", const std::string& suffix = "day");
    ~RaceBench();
    RaceBench(const RaceBench&) = delete;
    RaceBench& operator=(const RaceBench&) = delete;
    bool Started() const;
};

}  // namespace bench
