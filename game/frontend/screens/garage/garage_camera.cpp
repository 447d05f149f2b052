/*
 * Turns the touch and wheel input of a frame into an orbit of the pivot and a distance of the
 * camera from it. LateUpdate sends one moving finger to Drag and two fingers or the wheel to
 * Pinch, then runs Follow while checkRotation is set and Drift once it is not. Drag only records
 * the wanted angles; Follow and Drift turn the pivot, while Pinch moves the camera itself.
 */
#include "game/frontend/screens/garage/garage_camera.h"

#include <algorithm>
#include <cmath>

#include "game/frontend/kit/sound/input_receive_manager.h"
#include "platform/input/input.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Euler angles of a rotation in -180 .. 180.
float Signed(float degrees) {
    // 350 becomes -10. Without this a pivot tilted slightly upwards would read as 350 and be
    // clamped to maxOrbitX by the first drag.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

}  // namespace

void GarageCamera::Start() {
    if (!inputReceiveManager) inputReceiveManager = InputReceiveManager::Instance();
    if (!inputReceiveManager)
        inputReceiveManager = engine::Runtime::Current().FindObjectOfType<InputReceiveManager>();
    if (cameraObject) {
        const Vector3 local = cameraObject->localPosition();
        originDistance = local.magnitude();
        // The unit direction from pivot to camera, along which Pinch rescales. A camera sitting on
        // the pivot has no direction, so zero is kept rather than dividing by zero.
        originFocus = originDistance > 0.00001f ? local / originDistance : Vector3::zero();
    }
    if (rotateObject) {
        const Vector3 euler = rotateObject->localEulerAngles();
        orbitX = Signed(euler.x);
        orbitY = Signed(euler.y);
        targetRot = rotateObject->localRotation();
    }
    originX = orbitX + 10.0f;
}

bool GarageCamera::Frozen() const {
    // Being frozen also halts the drift and its countdown, not just the input.
    return !canDrag || !inputReceiveManager || inputReceiveManager->isOverUI;
}

void GarageCamera::LateUpdate() {
    if (Frozen()) return;
    const float dt = engine::Time::deltaTime();
    const int touches = engine::Input::touchCount();
    const float wheel = engine::Input::mouseScrollDelta().y;
    if (touches == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved) {
        Drag(engine::Input::GetTouch(0).deltaPosition, dt);
    } else if (touches == 2) {
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        // Each finger's previous position is its current one minus its delta, so no state is kept
        // between frames.
        const float before =
            ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        const float now = (a.position - b.position).magnitude();
        Pinch(before - now, dt);
    } else if (wheel != 0.0f) {
        // Wheel up brings the camera closer, as spreading the fingers does.
        Pinch(-wheel * wheelPinchPixels, dt);
    }
    if (checkRotation) Follow(touches > 0, dt);
    // Tested again rather than with else: Follow may just have cleared the flag, and drifting then
    // starts in the same frame.
    if (!checkRotation) Drift(dt);
}

void GarageCamera::Drag(const Vector2& movement, float deltaTime) {
    checkRotation = true;
    timeDelay = 0.0f;
    deltaRotation = movement * rotationSensitivity;
    orbitX = std::clamp(orbitX - deltaRotation.y * deltaTime * rotateSpeedX, minOrbitX, maxOrbitX);
    orbitY += deltaRotation.x * deltaTime * rotateSpeedY;
    // Yaw wraps by a whole turn, which leaves the rotation the same; pitch is clamped instead.
    if (orbitY < -360.0f) orbitY += 360.0f;
    if (orbitY > 360.0f) orbitY -= 360.0f;
    targetRot = Quaternion::Euler(orbitX, orbitY, 0.0f);
}

void GarageCamera::Pinch(float distanceChange, float deltaTime) {
    originDistance = std::clamp(originDistance + distanceChange * zoomSensitivity * deltaTime,
                                minDistance, maxDistance);
    targetPosition = originFocus * originDistance;
    if (!cameraObject) return;
    cameraObject->SetLocalPosition(Vector3::Lerp(cameraObject->localPosition(), targetPosition,
                                                 std::clamp(deltaTime * zoomSpeed, 0.0f, 1.0f)));
}

void GarageCamera::Follow(bool fingerDown, float deltaTime) {
    if (fingerDown) {
        if (rotateObject)
            rotateObject->SetLocalRotation(
                Quaternion::Slerp(rotateObject->localRotation(), targetRot,
                                  std::clamp(orbitSmooth * deltaTime, 0.0f, 1.0f)));
        return;
    }
    timeDelay += deltaTime;
    if (timeDelay >= 2.0f) {
        checkRotation = false;
        // The blend weight restarts at 0, so the drift takes over from the present pose without a
        // jump.
        time = 0.0f;
    }
}

void GarageCamera::Drift(float deltaTime) {
    if (rotateObject)
        rotateObject->SetLocalRotation(Quaternion::Slerp(
            rotateObject->localRotation(), Quaternion::Euler(orbitX, orbitY, 0.0f), time));
    orbitY += 0.2f;
    if (orbitY >= 360.0f) orbitY = 0.0f;
    // The weight needs 500 s to reach 1, which makes the pitch ease very slowly towards originX.
    time = std::clamp(time + deltaTime / 500.0f, 0.0f, 1.0f);
    orbitX = engine::Mathf::Lerp(orbitX, originX, time);
}
