#pragma once

#include <gtest/gtest.h>

#include "platform/loop/runtime.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tests/platform/math/math_test_support.h"

namespace engine::physics_test {

constexpr float kStep = 0.02f;

// A runtime with a physics world in its loop.
class PhysicsTest : public ::testing::Test {
protected:
    Runtime runtime;
    PhysicsWorld world{runtime};

    // Runs the loop's fixed steps directly, without frames.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.OnFixedStep(kStep);
    }
};

inline GameObject& Box(const char* name, const Vector3& position, const Vector3& size) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<BoxCollider>().SetSize(size);
    return go;
}

inline Rigidbody& DynamicBox(const char* name, const Vector3& position, float mass = 1.0f,
                             const Vector3& size = Vector3::one()) {
    GameObject& go = Box(name, position, size);
    Rigidbody& body = go.AddComponent<Rigidbody>();
    body.SetMass(mass);
    return body;
}

// A static floor whose top face is at y = 0.
inline GameObject& Floor(const char* name = "floor") {
    return Box(name, {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
}

}  // namespace engine::physics_test
