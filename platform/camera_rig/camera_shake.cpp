/*
 * Plays a shake as a row of sine swings. Shake stores the request, LateUpdate moves the phase on
 * and derives the offsets, and NextSwing picks a new direction for each swing. Finish clears the
 * offsets and reports completion, after the last swing or on disabling.
 */
#include "platform/camera_rig/camera_shake.h"

#include <cmath>

#include "platform/loop/time.h"
#include "platform/math/mathf.h"

namespace engine {

bool CameraShake::Shake(const CameraShakeRequest& request, std::function<void()> onComplete) {
    if (shaking_) return false;
    if (request.numberOfShakes < 1 || !std::isfinite(request.speed) || !(request.speed > 0.0f))
        return false;
    request_ = request;
    onComplete_ = std::move(onComplete);
    shaking_ = true;
    swing_ = 0;
    amplitude_ = 1.0f;
    NextSwing();
    return true;
}

void CameraShake::NextSwing() {
    phase_ = 0.0f;
    Vector3 d = random_.InsideUnitSphere();
    // A vector this close to zero has no dependable direction, so up is used.
    if (d.sqrMagnitude() < 1e-6f) d = Vector3::up();
    direction_ = Vector3::Normalize(d);
}

void CameraShake::Finish() {
    shaking_ = false;
    position_ = Vector3::zero();
    rotation_ = Quaternion::identity();
    // The callback is moved out and the state cleared before the call, so the callback may start
    // another shake.
    std::function<void()> done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

void CameraShake::LateUpdate() {
    if (!shaking_) return;
    const float dt = request_.timeScaled ? Time::deltaTime() : Time::unscaledDeltaTime();
    phase_ += request_.speed * dt;
    constexpr float kCycle = 2.0f * Mathf::PI;
    while (phase_ >= kCycle) {
        phase_ -= kCycle;
        // With a decay of 0.5 the swings peak at 1, 0.5, 0.25 of the full amount.
        amplitude_ *= request_.decay;
        if (++swing_ >= request_.numberOfShakes) {
            Finish();
            return;
        }
        NextSwing();
    }
    // The sine is 0 at the start of a swing, so the new direction causes no jump.
    const float wave = Mathf::Sin(phase_) * amplitude_;
    const Vector3 amount = request_.positionAmount * request_.distance;
    position_ =
        Vector3(direction_.x * amount.x, direction_.y * amount.y, direction_.z * amount.z) * wave;
    rotation_ = Quaternion::Euler(request_.rotationAmount * wave);
}

void CameraShake::OnDisable() {
    // A shake cut short still gets its completion call.
    if (shaking_) Finish();
}

}  // namespace engine
