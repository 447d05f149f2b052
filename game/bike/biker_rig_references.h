#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class AimConstraint;
class MultiParentConstraint;
class RigBuilder;
class Transform;
class TwistChainConstraint;
class TwoBoneIKConstraint;
}  // namespace engine

// Wiring records on the rider: the same references the pose controller holds, kept for
// whoever lays out a rider. No code reads them.

// The pose references.
class BikerAnimationTargets : public engine::Component {
public:
    engine::WeakRef<engine::Transform> hipIdleTarget, hipNormalSpeedTarget, hipHighSpeedTarget,
        hipInAirTarget, hipReverseTarget;
    engine::WeakRef<engine::Transform> spineIdleTarget, spineNormalSpeedTarget,
        spineHighSpeedTarget, spineReverseTarget;
    engine::WeakRef<engine::Transform> leftlegIdleTarget, leftlegInMotionTarget,
        leftlegReverseTarget, rightlegIdleTarget, rightlegInMotionTarget, rightlegReverseTarget;
    engine::WeakRef<engine::Transform> handlebarLeft, handlebarRight, handlebarLeftReverse,
        handlebarRightReverse;
};

namespace ControlRig {

// The rider's constraints; they belong to the rig builder beside them and go with it.
class Rig_References : public engine::Component {
public:
    engine::MultiParentConstraint* hipConstraint = nullptr;
    engine::TwistChainConstraint* spineConstraint = nullptr;
    engine::TwoBoneIKConstraint* leftLegConstraint = nullptr;
    engine::TwoBoneIKConstraint* rightLegConstraint = nullptr;
    engine::TwoBoneIKConstraint* leftHandConstraint = nullptr;
    engine::TwoBoneIKConstraint* rightHandConstraint = nullptr;
    engine::AimConstraint* headConstraint = nullptr;
};

}  // namespace ControlRig

// The rig: its builder, its constraints (as above) and the targets they follow.
class BikerRigReferences : public ControlRig::Rig_References {
public:
    engine::WeakRef<engine::RigBuilder> rig;
    engine::WeakRef<engine::Transform> hipTarget, spineRootTarget, spineTipTarget;
    engine::WeakRef<engine::Transform> rightLegTarget, rightLegHint, leftLegTarget, leftLegHint;
    engine::WeakRef<engine::Transform> rightHandTarget, leftHandTarget, headLookAtTarget;
};
