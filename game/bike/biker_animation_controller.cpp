/*
 * Moves the rider's rig targets to follow what the bike is doing. Start records the rest positions
 * that later offsets are measured from and puts several targets in the idle pose. Each FixedUpdate
 * then reads speed, lean and steering from the bike, asks BikerPoseRules for bands and offsets,
 * and eases the targets toward the matching references. Start must run first, since the head, the
 * knees and the backward walk work from the positions it records. An unassigned target or
 * reference leaves that part where it is.
 */
#include "game/bike/biker_animation_controller.h"

#include <cmath>

#include "game/bike/tressik.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/render/render_system.h"
#include "platform/scene/transform.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
// The lerp is unclamped, so the share must already lie in 0 to 1; callers get it from Follow. A
// share of 1 lands on the goal.
void MoveLocal(Transform* t, const Vector3& goal, float share) {
    if (t) t->SetLocalPosition(Vector3::LerpUnclamped(t->localPosition(), goal, share));
}
Vector3 LocalOf(const engine::WeakRef<Transform>& t) {
    return t ? t->localPosition() : Vector3::zero();
}
}  // namespace

// Hips, spine and legs begin at idle, so the rider does not drift in from the rig's authored pose
// during the first steps. The recorded positions are needed because FixedUpdate moves those same
// transforms: offsets added to their current positions would pile up step after step.
void BikerAnimationController::Start() {
    leftHintStart_ = LocalOf(leftLegHint);
    rightHintStart_ = LocalOf(rightLegHint);
    if (hipTarget && hipIdleTarget) {
        hipTarget->SetLocalPosition(hipIdleTarget->localPosition());
        hipTarget->SetLocalRotation(hipIdleTarget->localRotation());
    }
    if (spineIdleTarget) {
        if (spineRootTarget) spineRootTarget->SetLocalRotation(spineIdleTarget->localRotation());
        if (spineTipTarget) spineTipTarget->SetLocalRotation(spineIdleTarget->localRotation());
    }
    if (leftLegTarget && leftlegIdleTarget)
        leftLegTarget->SetLocalPosition(leftlegIdleTarget->localPosition());
    if (rightLegTarget && rightlegIdleTarget)
        rightLegTarget->SetLocalPosition(rightlegIdleTarget->localPosition());
    leftReverseStart_ = LocalOf(leftlegReverseTarget);
    rightReverseStart_ = LocalOf(rightlegReverseTarget);
    headStart_ = LocalOf(headLookAtTarget);
}

// May return null for an unassigned reference; Transition then leaves the hips as they are.
Transform* BikerAnimationController::HipReference(BikerPoseBand band) const {
    switch (band) {
        case BikerPoseBand::InAir:
            return hipInAirTarget.get();
        case BikerPoseBand::Reverse:
            return hipReverseTarget.get();
        case BikerPoseBand::Idle:
            return hipIdleTarget.get();
        case BikerPoseBand::Normal:
            return hipNormalSpeedTarget.get();
        case BikerPoseBand::High:
            return hipHighSpeedTarget.get();
    }
    return nullptr;
}

// There is no separate spine pose for the air, so InAir shares the high-speed one. SpineBand does
// not return InAir, but the case keeps the switch complete.
Transform* BikerAnimationController::SpineReference(BikerPoseBand band) const {
    switch (band) {
        case BikerPoseBand::Reverse:
            return spineReverseTarget.get();
        case BikerPoseBand::Idle:
            return spineIdleTarget.get();
        case BikerPoseBand::Normal:
            return spineNormalSpeedTarget.get();
        case BikerPoseBand::High:
        case BikerPoseBand::InAir:
            return spineHighSpeedTarget.get();
    }
    return nullptr;
}

// Works in world space, with both offsets given in the reference's own space, so a lean shift
// follows the bike as it turns. The step covers a share of the remaining distance, not a fixed
// length: with a 0.02 s step and a transitionSpeed of 2 the target closes 4% of the gap.
void BikerAnimationController::Transition(Transform* target, const Transform* reference,
                                          const Vector3& positionOffset,
                                          const Vector3& rotationOffset, float step) const {
    if (!target || !reference) return;
    const float share = BikerPoseRules::Follow(step, transitionSpeed);
    target->SetPositionAndRotation(
        Vector3::LerpUnclamped(target->position(), reference->TransformPoint(positionOffset),
                               share),
        Quaternion::Slerp(target->rotation(),
                          reference->rotation() * Quaternion::Euler(rotationOffset), share));
}

void BikerAnimationController::FixedUpdate() {
    const Tressik* bike = bikeController.get();
    if (!bike) return;
    const float step = engine::Time::fixedDeltaTime();
    using R = BikerPoseRules;
    // Speed and lean are refreshed before the early return below, so these public fields stay
    // current even when the scene is not drawn.
    currentSpeed = R::RiderSpeed(bike->isDoingBurnout(), bike->localBikeVelocity());
    currentLeanAngle = bike->currentLeanAngle();
    // The targets only bend the rig, which rests where nothing draws it.
    if (engine::RenderSystem::SceneDrawnNowhere()) return;
    const float s = currentSpeed;
    const float maxLean = bike->bikeSettings.maxLeanAngle;
    const float steer = bike->CurrentSteerInput();

    // Lean.
    const float r = R::LeanRatio(currentLeanAngle, maxLean, reverseLean);
    // The position offset is applied at once because Transition eases it. The rotation offset is
    // eased here at leanSpeed and again in Transition, so the hip roll trails the shift. It is
    // kept between steps for that reason.
    hipPosOffset_ = R::HipPositionOffset(r, maxHipPosOffset);
    hipRotOffset_ = Vector3::LerpUnclamped(hipRotOffset_, R::HipRotationTarget(r, maxHipRotOffset),
                                           R::Follow(step, leanSpeed));

    // Hips, spine, legs.
    Transition(
        hipTarget.get(),
        HipReference(R::HipBand(s, bike->bikeIsGrounded, normalSpeedThreshold, highSpeedThreshold)),
        hipPosOffset_, hipRotOffset_, step);
    Transform* spine = SpineReference(R::SpineBand(s, normalSpeedThreshold, highSpeedThreshold));
    Transition(spineRootTarget.get(), spine, Vector3::zero(), Vector3::zero(), step);
    // The tip uses the same reference as the root, pitched a further spineTipOffset degrees about
    // x, which curls the upper back.
    Transition(spineTipTarget.get(), spine, Vector3::zero(), {spineTipOffset, 0.0f, 0.0f}, step);
    const BikerPoseBand legs = R::LegBand(s, normalSpeedThreshold);
    const bool back = legs == BikerPoseBand::Reverse;
    const bool idle = legs == BikerPoseBand::Idle;
    Transition(rightLegTarget.get(),
               back ? rightlegReverseTarget.get()
                    : (idle ? rightlegIdleTarget.get() : rightlegInMotionTarget.get()),
               Vector3::zero(), Vector3::zero(), step);
    Transition(leftLegTarget.get(),
               back ? leftlegReverseTarget.get()
                    : (idle ? leftlegIdleTarget.get() : leftlegInMotionTarget.get()),
               Vector3::zero(), Vector3::zero(), step);

    // Head.
    const float k = std::fabs(R::LeanRatio(currentLeanAngle, maxLean));
    MoveLocal(headLookAtTarget.get(), R::HeadTarget(headStart_, k, steer, maxHeadOffset),
              R::Follow(step, headLeanSpeed));

    // Hands.
    const bool reverseGrips = R::ReverseGrips(s);
    const Transform* right = reverseGrips ? handlebarRightReverse.get() : handlebarRight.get();
    const Transform* left = reverseGrips ? handlebarLeftReverse.get() : handlebarLeft.get();
    if (rightHandTarget && right)
        rightHandTarget->SetPositionAndRotation(right->position(), right->rotation());
    if (leftHandTarget && left)
        leftHandTarget->SetPositionAndRotation(left->position(), left->rotation());

    // Knees.
    const auto [leftKnee, rightKnee] =
        R::KneeTargets(leftHintStart_, rightHintStart_, k, steer, maxKneeOffset);
    MoveLocal(leftLegHint.get(), leftKnee, R::Follow(step, kneeHintLeanSpeed));
    MoveLocal(rightLegHint.get(), rightKnee, R::Follow(step, kneeHintLeanSpeed));

    // Backward walk.
    const float phase = engine::Time::time() * reverseStepSpeed;
    if (leftlegReverseTarget)
        leftlegReverseTarget->SetLocalPosition(
            R::ReverseFoot(leftReverseStart_, phase, reverseStepHeight, reverseStepDistance));
    if (rightlegReverseTarget)
        rightlegReverseTarget->SetLocalPosition(R::ReverseFoot(
            rightReverseStart_, phase + engine::Mathf::PI, reverseStepHeight, reverseStepDistance));
}
