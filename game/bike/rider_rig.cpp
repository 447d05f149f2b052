/*
 * Puts a rider on a bike: creates him under the leaning frame, builds his skeleton and drawn
 * parts, then adds the animator, the pose controller, the constraints and two components that hold
 * references. Three kinds of points work together: poses, each a place for one riding state;
 * grips, which hang on the steering and turn with it; and targets, which the pose controller moves
 * and the constraints pull the bones to. Later sections use pointers made in earlier ones, so they
 * must run in this order.
 */
#include "game/bike/rider_rig.h"

#include <memory>

#include "game/app/shared/game_layers.h"
#include "game/bike/biker_animation_controller.h"
#include "game/bike/biker_rig_references.h"
#include "game/bike/rider_clips.h"
#include "game/bike/tressik.h"
#include "platform/animation/animator.h"
#include "platform/animation/humanoid_rig.h"
#include "platform/animation/rig_constraints.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::HumanBodyBones;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
Transform& Point(const char* name, Transform& parent, const Vector3& position,
                 const Vector3& euler = Vector3::zero()) {
    engine::GameObject& point = engine::GameObject::Create(name, &parent);
    point.SetLayer(GameLayers::Bike);
    point.transform().SetLocalPosition(position);
    point.transform().SetLocalRotation(Quaternion::Euler(euler));
    return point.transform();
}
}  // namespace

BikeModelParts::RiderParts RiderRig::Build(Tressik& bike, Transform& frame, Transform& steering,
                                           const RiderSeat& seat) {
    engine::GameObject& rider = engine::GameObject::Create("Rider", &frame);
    rider.SetLayer(GameLayers::Bike);
    Transform& root = rider.transform();
    const engine::HumanoidRig rig = engine::HumanoidRig::Build(root, GameLayers::Bike);
    BikeModelParts::RiderParts parts = BikeModelParts::Rider(rig);

    auto& animator = rider.AddComponent<engine::Animator>();
    animator.SetAvatar(rig);
    animator.controller = RiderClips::RidingController();

    // Height of the wheel's top above the ground, from which hips, spine and head are placed: with
    // the default radius of 0.5 it is 1.0, and the idle hips sit at 1.14. Larger wheels thus raise
    // the seat with them.
    const float top = 2.0f * seat.wheelRadius;
    const Vector3 bar = seat.bar;
    auto& pose = rider.AddComponent<BikerAnimationController>();
    pose.bikeController = &bike;
    Transform& poses = Point("Poses", root, Vector3::zero());
    pose.hipIdleTarget = &Point("HipIdle", poses, {0.0f, top + 0.14f, -0.22f}, {8.0f, 0.0f, 0.0f});
    // From idle through normal to high speed the hips tip further forward, 8, 18 and 30 degrees,
    // and sink by 0.01 each time; in the air they rise 0.1 above idle.
    pose.hipNormalSpeedTarget =
        &Point("HipNormal", poses, {0.0f, top + 0.13f, -0.24f}, {18.0f, 0.0f, 0.0f});
    pose.hipHighSpeedTarget =
        &Point("HipHigh", poses, {0.0f, top + 0.12f, -0.2f}, {30.0f, 0.0f, 0.0f});
    pose.hipInAirTarget =
        &Point("HipInAir", poses, {0.0f, top + 0.24f, -0.2f}, {24.0f, 0.0f, 0.0f});
    pose.hipReverseTarget = &Point("HipReverse", poses, {0.0f, top + 0.16f, -0.3f});
    // The four spine points share one position and differ in tilt alone: 22, 36 and 56 degrees
    // with rising speed, and 6, nearly upright, in reverse.
    pose.spineIdleTarget =
        &Point("SpineIdle", poses, {0.0f, top + 0.3f, -0.2f}, {22.0f, 0.0f, 0.0f});
    pose.spineNormalSpeedTarget =
        &Point("SpineNormal", poses, {0.0f, top + 0.3f, -0.2f}, {36.0f, 0.0f, 0.0f});
    pose.spineHighSpeedTarget =
        &Point("SpineHigh", poses, {0.0f, top + 0.3f, -0.2f}, {56.0f, 0.0f, 0.0f});
    pose.spineReverseTarget =
        &Point("SpineReverse", poses, {0.0f, top + 0.3f, -0.2f}, {6.0f, 0.0f, 0.0f});
    // Foot height while riding, 0.56 with the default radius. When idle or reversing the feet go
    // down near the ground instead, and out to about 0.4 on each side.
    const float peg = seat.wheelRadius + 0.06f;
    pose.leftlegIdleTarget = &Point("LeftLegIdle", poses, {-0.4f, 0.08f, -0.05f});
    pose.rightlegIdleTarget = &Point("RightLegIdle", poses, {0.4f, 0.08f, -0.05f});
    pose.leftlegInMotionTarget = &Point("LeftLegRide", poses, {-0.2f, peg, -0.2f}, {-20, 0, 0});
    pose.rightlegInMotionTarget = &Point("RightLegRide", poses, {0.2f, peg, -0.2f}, {-20, 0, 0});
    pose.leftlegReverseTarget = &Point("LeftLegReverse", poses, {-0.38f, 0.12f, -0.1f});
    pose.rightlegReverseTarget = &Point("RightLegReverse", poses, {0.38f, 0.12f, -0.1f});
    auto grip = [&](const char* name, float x) -> Transform& {
        // The bar is given in the frame's space but a grip is a child of the steering, so the
        // pivot is taken off: bar (0, 1.1, 0.4) with pivot (0, 0.9, 0.3) puts the left grip at
        // (-0.34, 0.2, 0.1). Without this the hands would miss the bar by the pivot's offset.
        return Point(name, steering, Vector3(x, bar.y, bar.z) - seat.pivot, {-80.0f, 0.0f, 0.0f});
    };
    pose.handlebarLeft = &grip("GripLeft", -0.34f);
    pose.handlebarRight = &grip("GripRight", 0.34f);
    pose.handlebarLeftReverse = &grip("GripLeftReverse", -0.3f);
    pose.handlebarRightReverse = &grip("GripRightReverse", 0.3f);

    Transform& targets = Point("RigTargets", root, Vector3::zero());
    // The targets start out in riding places: hips at the idle point, feet on the pegs, hands
    // where the grips are with the steering straight. The constraints so have a usable pose before
    // the controller first moves anything.
    pose.hipTarget = &Point("HipTarget", targets, {0.0f, top + 0.14f, -0.22f});
    pose.spineRootTarget = &Point("SpineRootTarget", targets, {0.0f, top + 0.3f, -0.2f});
    pose.spineTipTarget = &Point("SpineTipTarget", targets, {0.0f, top + 0.6f, -0.1f});
    pose.leftLegTarget = &Point("LeftLegTarget", targets, {-0.2f, peg, -0.2f});
    pose.rightLegTarget = &Point("RightLegTarget", targets, {0.2f, peg, -0.2f});
    // Ahead of the feet, so the knees bend forward; a two-bone chain can fold more than one way,
    // and the hint settles which.
    pose.leftLegHint = &Point("LeftKneeHint", targets, {-0.3f, top, 0.5f});
    pose.rightLegHint = &Point("RightKneeHint", targets, {0.3f, top, 0.5f});
    pose.leftHandTarget = &Point("LeftHandTarget", targets, {-0.34f, bar.y, bar.z});
    pose.rightHandTarget = &Point("RightHandTarget", targets, {0.34f, bar.y, bar.z});
    pose.headLookAtTarget = &Point("HeadLookAt", targets, {0.0f, top + 0.5f, 6.0f});
    // Out to the sides, so the elbows point outward. These two go to the hand constraints alone
    // and not to the pose controller.
    Transform& leftElbow = Point("LeftElbowHint", targets, {-0.6f, top + 0.2f, -0.1f});
    Transform& rightElbow = Point("RightElbowHint", targets, {0.6f, top + 0.2f, -0.1f});

    auto bone = [&](HumanBodyBones id) -> Transform& { return *rig.bone(id); };
    auto& builder = rider.AddComponent<engine::RigBuilder>();
    builder.cullWhenDrawnNowhere = true;  // headless nobody sees the pose
    auto& refs = rider.AddComponent<BikerRigReferences>();
    refs.rig = &builder;
    // Constraints are added from the hips outward. Moving the hips carries the whole skeleton, and
    // the spine carries arms and head, so limbs and head have to be solved after them to stay on
    // their targets.
    refs.hipConstraint = &builder.Add<engine::MultiParentConstraint>(bone(HumanBodyBones::Hips),
                                                                     *pose.hipTarget, false);
    refs.spineConstraint = &builder.Add<engine::TwistChainConstraint>(
        std::vector<Transform*>{&bone(HumanBodyBones::Spine), &bone(HumanBodyBones::Chest),
                                &bone(HumanBodyBones::Neck)},
        *pose.spineRootTarget, *pose.spineTipTarget);
    refs.leftLegConstraint = &builder.Add<engine::TwoBoneIKConstraint>(
        bone(HumanBodyBones::LeftUpperLeg), bone(HumanBodyBones::LeftLowerLeg),
        bone(HumanBodyBones::LeftFoot), *pose.leftLegTarget, pose.leftLegHint.get());
    refs.rightLegConstraint = &builder.Add<engine::TwoBoneIKConstraint>(
        bone(HumanBodyBones::RightUpperLeg), bone(HumanBodyBones::RightLowerLeg),
        bone(HumanBodyBones::RightFoot), *pose.rightLegTarget, pose.rightLegHint.get());
    refs.leftHandConstraint = &builder.Add<engine::TwoBoneIKConstraint>(
        bone(HumanBodyBones::LeftUpperArm), bone(HumanBodyBones::LeftLowerArm),
        bone(HumanBodyBones::LeftHand), *pose.leftHandTarget, &leftElbow);
    refs.rightHandConstraint = &builder.Add<engine::TwoBoneIKConstraint>(
        bone(HumanBodyBones::RightUpperArm), bone(HumanBodyBones::RightLowerArm),
        bone(HumanBodyBones::RightHand), *pose.rightHandTarget, &rightElbow);
    refs.headConstraint = &builder.Add<engine::AimConstraint>(
        bone(HumanBodyBones::Head), *pose.headLookAtTarget, Vector3::forward(), Vector3::up());
    // Taken from `pose` once it is filled, so both components refer to the same points; a target
    // replaced later in one has to be replaced in the other.
    refs.hipTarget = pose.hipTarget;
    refs.spineRootTarget = pose.spineRootTarget;
    refs.spineTipTarget = pose.spineTipTarget;
    refs.rightLegTarget = pose.rightLegTarget;
    refs.rightLegHint = pose.rightLegHint;
    refs.leftLegTarget = pose.leftLegTarget;
    refs.leftLegHint = pose.leftLegHint;
    refs.rightHandTarget = pose.rightHandTarget;
    refs.leftHandTarget = pose.leftHandTarget;
    refs.headLookAtTarget = pose.headLookAtTarget;

    auto& wiring = rider.AddComponent<BikerAnimationTargets>();
    // Also read from `pose`, so this has to follow the sections that fill it; a new pose point
    // needs its own line here as well.
    wiring.hipIdleTarget = pose.hipIdleTarget;
    wiring.hipNormalSpeedTarget = pose.hipNormalSpeedTarget;
    wiring.hipHighSpeedTarget = pose.hipHighSpeedTarget;
    wiring.hipInAirTarget = pose.hipInAirTarget;
    wiring.hipReverseTarget = pose.hipReverseTarget;
    wiring.spineIdleTarget = pose.spineIdleTarget;
    wiring.spineNormalSpeedTarget = pose.spineNormalSpeedTarget;
    wiring.spineHighSpeedTarget = pose.spineHighSpeedTarget;
    wiring.spineReverseTarget = pose.spineReverseTarget;
    wiring.leftlegIdleTarget = pose.leftlegIdleTarget;
    wiring.leftlegInMotionTarget = pose.leftlegInMotionTarget;
    wiring.leftlegReverseTarget = pose.leftlegReverseTarget;
    wiring.rightlegIdleTarget = pose.rightlegIdleTarget;
    wiring.rightlegInMotionTarget = pose.rightlegInMotionTarget;
    wiring.rightlegReverseTarget = pose.rightlegReverseTarget;
    wiring.handlebarLeft = pose.handlebarLeft;
    wiring.handlebarRight = pose.handlebarRight;
    wiring.handlebarLeftReverse = pose.handlebarLeftReverse;
    wiring.handlebarRightReverse = pose.handlebarRightReverse;
    return parts;
}
