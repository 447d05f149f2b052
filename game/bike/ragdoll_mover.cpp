/*
 * Takes a thrown rider from limp fall to mounting, steered by flags its methods set. OnDead throws
 * the ragdoll and notes the time; SetTarget stores the mount point and callback and switches on
 * FixedUpdate, which does nothing until then. Each physics step looks at the timeout, the distance
 * to the mount, the walk and the get-up, in that order. Getting up starts a coroutine that leads
 * to MoveTo, the walk ends in Jump, and the jump clip's event leads to the callback.
 */
#include "game/bike/ragdoll_mover.h"

#include "game/bike/rider_recovery_rules.h"
#include "platform/animation/animated_ragdoll.h"
#include "platform/animation/animator.h"
#include "platform/loop/routine.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

using engine::Quaternion;
using engine::Vector3;

void RagdollMover::Start() {
    if (engine::Animator* animator = Mecanim.get())
        animator->AddEventListener(*this, "OnAnimComplete", [this] { OnAnimComplete(); });
    if (!CharacterRigidbody) CharacterRigidbody = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = CharacterRigidbody.get()) {
        body->SetMaxAngularVelocity(30.0f);
        // Added to the constraints already set: with X and Z frozen the body can only yaw, so it
        // stays upright while Walk steers it.
        body->SetConstraints(body->constraints() | engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationZ);
    }
}

void RagdollMover::OnDead(const Vector3& velocity) {
    // Starts the clock for getting up: a fall at 10.0 s allows it from 11.2 s on, if the other
    // conditions hold too.
    ragdolledTime = engine::Time::time();
    if (engine::Animator* animator = Mecanim.get()) animator->CrossFadeInFixedTime("Fall", 0.2f);
    engine::AnimatedRagdoll* ragdoll = RagdollAnim.get();
    if (!ragdoll) return;
    ragdoll->ImpactAllBones(velocity, 2.0f);
    ragdoll->SwitchToFreeFall(true, 0.0f);
    ragdoll->FadeRagdollBlend(1.0f, 0.1f, 0.0f);
    ragdoll->FadeMuscles(0.1f, 0.8f, 0.1f);
}

void RagdollMover::SetTarget(bool _isLeft, engine::Transform* _targetTransfom,
                             std::function<void()> onComplete) {
    isLeft = _isLeft;
    targetTransform = _targetTransfom;
    _onMoveComplete = std::move(onComplete);
    active = true;
    if (engine::Animator* animator = Mecanim.get()) {
        // While this is true, a WalkAfterGettingUp that is still waiting gives up instead of
        // starting the walk.
        animator->SetBool("Ragdolled", true);
        animator->SetBool("Grounded", true);
    }
    currentSpeed = 0.0f;
    timeAnimCount = 0.0f;
}

void RagdollMover::OnAnimComplete() {
    if (!active) return;
    // Cleared before the callback runs, so a SetTarget called from inside it stays in force.
    active = false;
    Complete();
}

void RagdollMover::Complete() {
    // Taken out first: whatever the completion does, it cannot run twice.
    std::function<void()> done = std::move(_onMoveComplete);
    _onMoveComplete = nullptr;
    if (done) done();
}

void RagdollMover::FixedUpdate() {
    if (!active) return;
    const float step = engine::Time::fixedDeltaTime();
    timeAnimCount += step;
    if (timeAnimCount > maxTimeAnim) {
        active = false;
        Complete();
    }
    const engine::Transform* mount = targetTransform.get();
    if (moving && mount &&
        Vector3::Distance(transform().position(), mount->position()) <
            RiderRecoveryRules::kMountDistance) {
        // Both flags drop before the jump, so Walk is skipped in this same step and the jump is
        // not started again in the next.
        canMove = false;
        moving = false;
        Jump();
    }
    if (canMove) Walk(step);

    engine::AnimatedRagdoll* ragdoll = RagdollAnim.get();
    if (!ragdoll) return;
    GetUpReading reading;
    reading.freeFall = ragdoll->freeFall();
    reading.gettingUp = isGettingUp;
    reading.sinceFall = engine::Time::time() - ragdolledTime;
    // These simple tests come first, so the pose and the ground are probed only for a limp rider
    // whose 1.2 s have passed.
    if (!reading.freeFall || reading.gettingUp ||
        reading.sinceFall < RiderRecoveryRules::kGetUpAfter)
        return;
    reading.lying = ragdoll->GetLyingState(Vector3::up(), false, false, 0.35f, false);
    reading.limbsVelocity = ragdoll->LimbsVelocity(true);
    reading.groundBelow = ragdoll->GroundProbe(GroundLayer, 0.5f, Vector3::up());
    if (RiderRecoveryRules::CanGetUp(reading)) GetUp(reading.lying == engine::LyingState::OnBack);
}

void RagdollMover::GetUp(bool fromBack) {
    engine::AnimatedRagdoll* ragdoll = RagdollAnim.get();
    engine::Animator* animator = Mecanim.get();
    // FixedUpdate has already checked the ragdoll for null. The root is turned to match the lying
    // body before the animator takes over, because the get-up clips begin lying down.
    transform().SetRotation(ragdoll->HipsToHeadRotation(Vector3::up(), fromBack));
    if (animator) {
        animator->SetBool("Grounded", true);
        animator->SetBool("Ragdolled", false);
    }
    isGettingUp = true;
    ragdoll->SwitchToAnimator(true, 0.0f);
    ragdoll->StandUpBlend(0.0f, 0.8f, 0.7f, 0.0f);
    ragdoll->ForceAnimatedPose(0.5f, 0.5f);
    if (animator) animator->Play(fromBack ? "Get Up Back" : "Get Up Face", 0, 0.0f);
    StartCoroutine(WalkAfterGettingUp());
}

engine::Routine RagdollMover::WalkAfterGettingUp() {
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        const engine::Animator* animator = Mecanim.get();
        if (animator && animator->GetBool("Ragdolled")) co_return;
        elapsed += engine::Time::deltaTime();
        // 1.35 s is the 1.6 s of a get-up clip less its 0.25 s fade to Idle, so a change to either
        // length affects this wait.
        if (elapsed >= RiderRecoveryRules::kWalkAfter) break;
    }
    MoveTo();
}

void RagdollMover::MoveTo() {
    const engine::Transform* mount = targetTransform.get();
    if (!mount) return;
    // Walk drives the body by velocity, which needs it dynamic; Jump makes it kinematic again, so
    // physics does not move it during the jump clip.
    if (engine::Rigidbody* body = CharacterRigidbody.get()) body->SetIsKinematic(false);
    currentSpeed = 0.0f;
    target = mount->position();
    canMove = true;
    moving = true;
    targetDir = mount->forward();
    transform().SetRotation(Quaternion::LookRotation(targetDir, Vector3::up()));
}

void RagdollMover::Walk(float step) {
    // Gains 2 units per second each second, reaching 6 after about 3 s; with the 4 added below,
    // the wanted speed runs from about 4 to 10.
    if (currentSpeed < maxSpeed) currentSpeed += MovementSpeed * step;
    if (engine::Animator* animator = Mecanim.get()) {
        animator->SetBool("Moving", moving);
        if (moving) animator->SetFloat("Speed", currentSpeed);
    }
    const engine::Transform* mount = targetTransform.get();
    if (!mount) return;
    const Vector3 toMount = Vector3::Normalize(mount->position() - transform().position());
    // The fraction grows with the step, 0.04 for a step of 0.02 s, and is capped at 1 because an
    // unclamped blend would shoot past its goal.
    targetDir = Vector3::LerpUnclamped(targetDir, toMount, engine::Mathf::Min(1.0f, 2.0f * step));
    if (targetDir.sqrMagnitude() > 1e-8f)
        targetRotation = Quaternion::LookRotation(targetDir, Vector3::up());
    engine::Rigidbody* body = CharacterRigidbody.get();
    if (!body) return;
    body->SetVelocity(Vector3::LerpUnclamped(body->velocity(), targetDir * (currentSpeed + 4.0f),
                                             engine::Mathf::Min(1.0f, 6.0f * step)));
    body->SetAngularVelocity(engine::AnimatedRagdoll::QuaternionToAngularVelocity(
        body->rotation(), targetRotation, true));
}

void RagdollMover::Jump() {
    if (engine::Rigidbody* body = CharacterRigidbody.get()) body->SetIsKinematic(true);
    if (const engine::Transform* mount = targetTransform.get())
        transform().SetRotation(mount->rotation());
    if (engine::Animator* animator = Mecanim.get())
        animator->SetBool(isLeft ? "jumpLeft" : "jumpRight", true);
}
