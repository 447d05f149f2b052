#pragma once

#include <functional>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class AnimatedRagdoll;
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

// The thrown rider: falls limp, and when put back on the track gets up once he lies still,
// walks to the mount point beside his bike and jumps on; the whole recovery ends after 7 s
// at the latest. The completion runs exactly once.
class RagdollMover : public engine::Component {
public:
    engine::WeakRef<engine::AnimatedRagdoll> RagdollAnim;
    engine::WeakRef<engine::Animator> Mecanim;
    engine::WeakRef<engine::Rigidbody> CharacterRigidbody;
    engine::LayerMask GroundLayer = engine::LayerMask(1);
    float maxSpeed = 6.0f;
    float MovementSpeed = 2.0f;
    float RotateToSpeed = 0.8f;
    float maxTimeAnim = 7.0f;

    bool canMove = false;
    engine::Vector3 target;
    bool moving = false;
    engine::WeakRef<engine::Transform> targetTransform;
    bool isLeft = false;
    bool active = false;
    engine::Vector3 targetDir;
    engine::Quaternion targetRotation = engine::Quaternion::identity();
    float currentSpeed = 0.0f;
    float timeAnimCount = 0.0f;
    float ragdolledTime = 0.0f;
    bool isGettingUp = false;

    void Start() override;
    void FixedUpdate() override;

    void OnDead(const engine::Vector3& velocity);
    void SetTarget(bool _isLeft, engine::Transform* _targetTransfom,
                   std::function<void()> onComplete);
    void OnAnimComplete();
    void ResetTargetRotation() { active = false; }

private:
    void Complete();
    void GetUp(bool fromBack);
    void MoveTo();
    void Walk(float step);
    void Jump();
    engine::Routine WalkAfterGettingUp();

    std::function<void()> _onMoveComplete;
};
