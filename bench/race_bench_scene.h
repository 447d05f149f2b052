#pragma once

#include <filesystem>
#include <string>

#include "game/race/core/route_controller_link.h"
#include "game/race/scene/race_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/ui_system.h"

namespace bench {

// Every system the headless game runs, as its session makes them: physics, input, tweens,
// sound on the silent device, rendering (nothing drawn) and the UI.
struct HeadlessSystems {
    explicit HeadlessSystems(engine::Runtime& runtime);
    ~HeadlessSystems();
    HeadlessSystems(const HeadlessSystems&) = delete;
    HeadlessSystems& operator=(const HeadlessSystems&) = delete;

    engine::Runtime& runtime;
    engine::PhysicsWorld physics{runtime};
    engine::InputSystem input{runtime};
    engine::TweenManager tweens{runtime};
    engine::AudioSystem audio{runtime};
    engine::NullAudioDevice silence{audio, runtime};
    engine::RenderSystem render{runtime};
    engine::UISystem ui;
    bool deferredDecoding = false;
};

// One race scene with a fresh data folder, under the autopilot, with the seed 7.
struct RaceBench {
    std::filesystem::path folder;
    engine::LogCapture quiet;
    engine::Runtime runtime;
    HeadlessSystems systems{runtime};
    RaceResultRecorder router;
    RaceScene scene;

    explicit RaceBench(const std::string& map = "map1", const std::string& suffix = "day");
    ~RaceBench();
    RaceBench(const RaceBench&) = delete;
    RaceBench& operator=(const RaceBench&) = delete;
    bool Started() const;
};

}  // namespace bench
