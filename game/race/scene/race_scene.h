#pragma once

#include <string>

#include "game/app/data/enums.h"
#include "game/race/camera/race_camera_rig.h"

class GameController;
class Track;
class WayPointController;
namespace engine {
class Camera;
class GameObject;
class SceneManager;
class Transform;
}  // namespace engine

struct RaceSceneSettings {
    std::string map = "map1";
    std::string suffix = "day";
    bool autopilot = false;      // the autopilot drives the player
    float flyBySeconds = 10.0f;  // the pre-race fly-by; its last 3 s carry the countdown
    int opponents = 5;
    // True: the track's own scene is loaded in place of every other (a lone race). False: the
    // track is built into the scene being built, beside the main scene (the router's races).
    bool loadTrackScene = true;
    // The level of the current mode racing on `map` becomes the current one; the router's
    // races keep the level the player chose.
    bool selectLevel = true;
};

// The parts of a built track the race needs.
struct RaceTrackParts {
    Track* track = nullptr;
    WayPointController* route = nullptr;
    engine::Transform* grid = nullptr;     // start slots, slot 0 at the front
    engine::GameObject* finish = nullptr;  // the finish line's trigger
    engine::Transform* pickups = nullptr;  // pick-up spots
};

// One race scene: the track with its grid, finish and pick-ups, a sun, the race camera, the
// display and the race controller, which sets the race up from its first frame. Needs a
// current runtime with a physics world and a data manager instance with loaded tables.
struct RaceScene {
    RaceTrackParts parts;
    GameController* controller = nullptr;
    engine::Camera* camera = nullptr;
    RaceCameraRig cameraRig;

    static RaceScene Build(const RaceSceneSettings& settings);
    // The level of the current mode racing on `map` becomes the current one (laps and the
    // opponents' speed); false when no level names it.
    static bool SelectLevel(const std::string& map);
    // Registers every race scene ("map3_night") as a whole race built into its scene, for the
    // router to load beside the main scene.
    static void RegisterRaces(engine::SceneManager& scenes, bool autopilot);
};

// The test track dressed as a race track: a grid of eight slots behind the start, the finish
// line across the road at the route's first waypoint.
RaceTrackParts BuildTestRaceTrack();
