#pragma once

#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class Tressik;
namespace engine {
class Rigidbody;
class Transform;
class VirtualCamera;
}  // namespace engine

// Two cameras of the bike's prototype scenes.

// Sits at the bike plus an offset in the bike's axes and turns toward it.
class BikeCameraController : public engine::Component {
public:
    engine::WeakRef<engine::Transform> bike;
    engine::Vector3 offset{0, 2, -5};
    float followSpeed = 10.0f;
    float lookSpeed = 10.0f;
    float distanceDamping = 5.0f;
    float rotationDamping = 5.0f;

    void LateUpdate() override;
};

// Cycles through virtual cameras with a key, shakes them above a speed and widens the view
// with speed.
class CameraControllerB : public engine::Component {
public:
    std::vector<engine::WeakRef<engine::VirtualCamera>> cameras;
    int currentCameraIndex = 0;
    engine::WeakRef<engine::Rigidbody> bikeBody;
    engine::WeakRef<Tressik> bikeController;
    float speedThresholdForShake = 20.0f;
    float shakeAmplitude = 1.2f;
    float shakeFrequency = 2.0f;
    float minFOV = 60.0f;
    float maxFOV = 80.0f;

    void Start() override;
    void Update() override;

private:
    void Activate(int index);
    void StopShake();
    engine::VirtualCamera* current() const;
};
