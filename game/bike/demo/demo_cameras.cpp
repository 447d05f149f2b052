/*
 * Drives two independent cameras. One is placed at a fixed offset from the bike every frame and
 * eases only its rotation. The other keeps one virtual camera of a list active, and sets that
 * camera's noise and field of view from the speed of bikeBody, measured against the maxSpeed of
 * bikeController.
 */
#include "game/bike/demo/demo_cameras.h"

#include "game/bike/tressik.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/input/input.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void BikeCameraController::LateUpdate() {
    engine::Transform* target = bike.get();
    if (!target) return;
    // The rotation turns the offset into the bike's axes, so the default (0, 2, -5) stays behind
    // the bike as it turns.
    transform().SetPosition(target->position() + target->rotation() * offset);
    const engine::Vector3 toBike = target->position() - transform().position();
    // With a zero offset the camera sits on the bike and there is no direction to look in.
    if (toBike.sqrMagnitude() <= 0.0f) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(toBike);
    // Covers a share of the remaining turn each frame: damping 5 with a frame of 0.02 s gives 0.1,
    // a tenth of the angle.
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), look,
                                                      rotationDamping * engine::Time::deltaTime()));
}

engine::VirtualCamera* CameraControllerB::current() const {
    // Gives null for an index outside the list, and also for a camera that has gone, so callers
    // check the result.
    if (currentCameraIndex < 0 || static_cast<size_t>(currentCameraIndex) >= cameras.size())
        return nullptr;
    return cameras[static_cast<size_t>(currentCameraIndex)].get();
}

// An index outside the list turns every camera off.
void CameraControllerB::Activate(int index) {
    currentCameraIndex = index;
    for (size_t i = 0; i < cameras.size(); ++i)
        if (engine::VirtualCamera* camera = cameras[i].get())
            camera->gameObject().SetActive(static_cast<int>(i) == index);
}

void CameraControllerB::StopShake() {
    if (engine::VirtualCamera* camera = current()) {
        camera->noise.amplitudeGain = 0.0f;
        camera->noise.frequencyGain = 0.0f;
    }
}

void CameraControllerB::Start() {
    Activate(currentCameraIndex);
}

void CameraControllerB::Update() {
    if (cameras.empty()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) {
        // Done before the switch, while current() is still the old camera; afterwards its noise
        // would stay at the last gains.
        StopShake();
        Activate((currentCameraIndex + 1) % static_cast<int>(cameras.size()));
    }
    engine::VirtualCamera* camera = current();
    const engine::Rigidbody* body = bikeBody.get();
    const Tressik* bike = bikeController.get();
    if (!camera || !body || !bike) return;
    const float speed = body->velocity().magnitude();
    const float maxSpeed = bike->bikeSettings.maxSpeed;
    // Example with threshold 20, maxSpeed 40 and speed 30: share is 0.5, so amplitude is 0.6 and
    // frequency 1.0; widen is 0.75, so the view is 75 degrees. If maxSpeed is not above the
    // threshold, the shake is at full strength at once.
    if (speed > speedThresholdForShake) {
        const float span = maxSpeed - speedThresholdForShake;
        const float share =
            span > 0.0f ? engine::Mathf::Clamp01((speed - speedThresholdForShake) / span) : 1.0f;
        camera->noise.amplitudeGain = shakeAmplitude * share;
        camera->noise.frequencyGain = shakeFrequency * share;
    } else {
        StopShake();
    }
    const float widen = maxSpeed > 0.0f ? engine::Mathf::Clamp01(speed / maxSpeed) : 0.0f;
    camera->fieldOfView = minFOV + widen * (maxFOV - minFOV);
}
