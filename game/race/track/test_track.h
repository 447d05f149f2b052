#pragma once

namespace engine {
class SceneManager;
}

// A closed test loop with bends, a slope and a jump, and the scene's one skid-mark mesh.
struct TestTrackScene {
    static constexpr const char* Name = "test_track";
    static void Register(engine::SceneManager& scenes);
};
