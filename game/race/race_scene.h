#pragma once

#include <string>

#include "game/app/enums.h"
#include "game/race/camera/race_camera_rig.h"

class GameController;
class Track;
class WayPointController;
namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

struct RaceSceneSettings {
    std::string map = "map1";
    std::string suffix = "day";
    bool autopilot = false;      // the autopilot drives the player
    float flyBySeconds = 10.0f;  // the pre-race fly-by; its last 3 s carry the countdown
    int opponents = 5;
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
};

// The test track dressed as a race track: a grid of eight slots behind the start, the finish
// line across the road at the route's first waypoint.
RaceTrackParts BuildTestRaceTrack();
