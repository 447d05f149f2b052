#pragma once

class CameraController;
class WayPointController;
namespace engine {
class Camera;
class GameObject;
class StateDrivenCamera;
class Transform;
}  // namespace engine

// What the race camera rig is built around.
struct RaceCameraRigInputs {
    engine::Camera* camera = nullptr;         // the camera the rig moves
    WayPointController* route = nullptr;      // the fly-by and finish flights follow it
    engine::Transform* grid = nullptr;        // start slots, slot 0 at the front
    engine::Transform* deadTarget = nullptr;  // kept on the fallen rider by the race
    float flyBySeconds = 10.0f;               // the whole fly-by, shared out among its flights
};

// The race scene's camera rig: the animator with the six camera states, one virtual camera
// for each, the fly-by's two alternatives and the finish flight laid along the route, the
// speed and nitro view and the shake.
struct RaceCameraRig {
    CameraController* controller = nullptr;
    engine::StateDrivenCamera* brain = nullptr;

    static RaceCameraRig Build(const RaceCameraRigInputs& inputs);
    // A rig of one camera chasing `target`, for drives without a race.
    static engine::StateDrivenCamera& BuildChase(engine::Camera& camera, engine::Transform& target);
};
