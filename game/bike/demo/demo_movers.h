#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Rigidbody;
}

// Small movers of the prototype scenes; nothing in the race or the menus uses them.

// Moves its object by `movementVector` a second.
class Movement : public engine::Component {
public:
    engine::Vector3 movementVector;
    void Update() override;
};

// Turns about the world's vertical at 100 degrees a second, keeping its first x and z angles.
class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;
    void Start() override;
    void Update() override;

private:
    engine::Vector3 startAngles_;
    float yaw_ = 0.0f;
};

// A shot flying straight: no gravity, its velocity held at `direction` × `magnitude`.
class bullet : public engine::Component {
public:
    engine::Vector3 direction = engine::Vector3::forward();
    float magnitude = 0.0f;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::WeakRef<engine::Rigidbody> body_;
};
