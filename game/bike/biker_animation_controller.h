#pragma once

#include "game/bike/biker_pose_rules.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class Tressik;
namespace engine {
class Transform;
}

// Poses the rider on his bike once per physics step: eases the rig's targets toward the
// references of the speed band, shifted by the lean, with hands on the grips, the head
// looking into the turn, knees opening into it and a stepping walk when rolling backward.
// The rig's constraints bend the skeleton toward the targets; nothing is written back.
class BikerAnimationController : public engine::Component {
public:
    engine::WeakRef<Tressik> bikeController;

    float maxHipPosOffset = 0.2f;
    float maxHipRotOffset = 20.0f;
    float maxKneeOffset = 0.2f;
    float spineTipOffset = 10.0f;
    float maxHeadOffset = 1.0f;
    float headLeanSpeed = 2.0f;
    float normalSpeedThreshold = 1.0f;
    float highSpeedThreshold = 10.0f;
    float leanSpeed = 2.0f;
    bool reverseLean = false;
    float transitionSpeed = 2.0f;
    float kneeHintLeanSpeed = 6.0f;
    float reverseStepHeight = 0.25f;
    float reverseStepDistance = 0.5f;
    float reverseStepSpeed = 1.0f;

    // Rig targets.
    engine::WeakRef<engine::Transform> hipTarget, spineRootTarget, spineTipTarget;
    engine::WeakRef<engine::Transform> rightLegTarget, rightLegHint, leftLegTarget, leftLegHint;
    engine::WeakRef<engine::Transform> rightHandTarget, leftHandTarget, headLookAtTarget;
    // Pose references.
    engine::WeakRef<engine::Transform> hipIdleTarget, hipNormalSpeedTarget, hipHighSpeedTarget,
        hipInAirTarget, hipReverseTarget;
    engine::WeakRef<engine::Transform> spineIdleTarget, spineNormalSpeedTarget,
        spineHighSpeedTarget, spineReverseTarget;
    engine::WeakRef<engine::Transform> leftlegIdleTarget, leftlegInMotionTarget,
        leftlegReverseTarget, rightlegIdleTarget, rightlegInMotionTarget, rightlegReverseTarget;
    engine::WeakRef<engine::Transform> handlebarLeft, handlebarRight, handlebarLeftReverse,
        handlebarRightReverse;

    float currentSpeed = 0.0f;
    float currentLeanAngle = 0.0f;

    void Start() override;
    void FixedUpdate() override;

private:
    void Transition(engine::Transform* target, const engine::Transform* reference,
                    const engine::Vector3& positionOffset, const engine::Vector3& rotationOffset,
                    float step) const;
    engine::Transform* HipReference(BikerPoseBand band) const;
    engine::Transform* SpineReference(BikerPoseBand band) const;

    engine::Vector3 hipPosOffset_;
    engine::Vector3 hipRotOffset_;
    engine::Vector3 leftHintStart_, rightHintStart_;
    engine::Vector3 leftReverseStart_, rightReverseStart_;
    engine::Vector3 headStart_;
};
