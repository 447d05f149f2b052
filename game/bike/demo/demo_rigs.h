#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

// Feeds its body's speed to the animator as "forwardSpeed" each physics step.
class CharacterController : public engine::Component {
public:
    engine::WeakRef<engine::Animator> animator;
    engine::WeakRef<engine::Rigidbody> body;

    void FixedUpdate() override;
};

// The rigid bodies of a humanoid ragdoll, for scenes that name them.
class RagdollReference : public engine::Component {
public:
    engine::WeakRef<engine::Rigidbody> hips, chest, head;
    engine::WeakRef<engine::Rigidbody> leftUpperArm, leftLowerArm, leftHand;
    engine::WeakRef<engine::Rigidbody> rightUpperArm, rightLowerArm, rightHand;
    engine::WeakRef<engine::Rigidbody> leftUpperLeg, leftLowerLeg, leftFoot;
    engine::WeakRef<engine::Rigidbody> rightUpperLeg, rightLowerLeg, rightFoot;
};
