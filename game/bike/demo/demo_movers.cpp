/*
 * Moves objects by simple rules: a constant drift and a constant turn, both scaled by frame time,
 * and a rigid body whose velocity is set anew each physics step.
 */
#include "game/bike/demo/demo_movers.h"

#include "platform/loop/time.h"
#include "platform/math/quaternion.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

void Movement::Update() {
    transform().SetPosition(transform().position() + movementVector * engine::Time::deltaTime());
}

void Rotate::Start() {
    startAngles_ = transform().eulerAngles();
    yaw_ = startAngles_.y;
}

void Rotate::Update() {
    // The yaw is summed here and not read back from the transform, since angles taken from a
    // rotation may return in another equivalent form.
    yaw_ += kDegreesPerSecond * engine::Time::deltaTime();
    transform().SetRotation(engine::Quaternion::Euler(startAngles_.x, yaw_, startAngles_.z));
}

void bullet::Start() {
    body_ = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = body_.get()) body->SetUseGravity(false);
}

void bullet::FixedUpdate() {
    // Set every step, so a change of velocity from a collision does not last.
    if (engine::Rigidbody* body = body_.get()) body->SetVelocity(direction * magnitude);
}
