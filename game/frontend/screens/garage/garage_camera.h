#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Transform;
}
class InputReceiveManager;

// The garage's orbit camera: a finger (or the mouse) dragged turns the pivot, a pinch (or the
// mouse wheel) moves the camera nearer or farther along its line to the pivot, and 2 s after
// the last finger leaves the pivot drifts round the bike by itself.
class GarageCamera : public engine::Component {
public:
    engine::WeakRef<engine::Transform> rotateObject;  // the pivot turned by orbiting
    engine::WeakRef<engine::Transform> cameraObject;  // moved in its local space by zooming
    float minOrbitX = 0.0f;
    float maxOrbitX = 80.0f;
    float orbitSmooth = 10.0f;
    float rotationSensitivity = 1.0f;
    float zoomSensitivity = 1.0f;
    float minDistance = 5.0f;
    float maxDistance = 30.0f;
    float rotateSpeedX = 1.0f;
    float rotateSpeedY = 1.0f;
    float zoomSpeed = 6.0f;
    float originDistance = 10.0f;
    engine::Vector3 targetPosition;
    engine::Vector3 originFocus;
    bool canDrag = true;
    engine::WeakRef<InputReceiveManager> inputReceiveManager;
    float orbitY = 0.0f;
    float orbitX = 0.0f;
    float originX = 0.0f;
    engine::Quaternion targetRot = engine::Quaternion::identity();
    bool checkRotation = false;
    float timeDelay = 0.0f;
    engine::Vector2 deltaRotation;
    float time = 0.0f;
    // One notch of the mouse wheel zooms as far as fingers spread by this many pixels.
    float wheelPinchPixels = 120.0f;

    void Start() override;
    void LateUpdate() override;

    // The frame's steps, from the input of the frame.
    // One finger moved by `movement` pixels.
    void Drag(const engine::Vector2& movement, float deltaTime);
    // Fingers brought together by `distanceChange` pixels (previous minus current distance).
    void Pinch(float distanceChange, float deltaTime);
    // The pivot follows the drag while a finger is down; 2 s after it leaves, drifting starts.
    void Follow(bool fingerDown, float deltaTime);
    // Idle drift round the bike.
    void Drift(float deltaTime);

private:
    bool Frozen() const;
};
