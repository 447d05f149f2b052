#pragma once

namespace engine {
class SceneManager;
}

class RouteController;

struct GameScenesSettings {
    bool autopilot = false;  // the autopilot rides the player's bike in every race
};

// The scenes of the game as the player meets them: the splash "0_Splash" that loads the main
// scene, the persistent main scene "1_MainScene" with the managers, the UI, the loading screen,
// the sound players and the service controllers, the garage scene "2_Garage", and every race
// scene ("map3_night") as a whole race beside the main scene. The splash is the first to load.
struct GameScenes {
    static constexpr const char* kSplashScene = "0_Splash";

    static void Register(engine::SceneManager& scenes, const GameScenesSettings& settings);
};
