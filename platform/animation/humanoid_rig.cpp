/*
 * Holds the rest measures of a humanoid skeleton and uses them to create its bone objects, or
 * finds existing ones by name. Build and Find both walk the bones in enum order and hang each from
 * the parent that HumanBoneParent gives. The rest offsets also place the hips when Animator
 * samples a pose, so changing them moves animated figures too.
 */
#include "platform/animation/humanoid_rig.h"

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
using B = HumanBodyBones;

// A rider of about 1.78 m.
Vector3 Offset(B id) {
    switch (id) {
        case B::Hips:
            // The hip height goes with the leg lengths: 0.95 - 0.05 - 0.43 - 0.42 leaves the foot
            // bone 0.05 above the root. Change them together, or the feet float or sink.
            return {0.0f, 0.95f, 0.0f};
        case B::LeftUpperLeg:
            return {-0.1f, -0.05f, 0.0f};
        case B::RightUpperLeg:
            return {0.1f, -0.05f, 0.0f};
        case B::LeftLowerLeg:
        case B::RightLowerLeg:
            return {0.0f, -0.43f, 0.0f};
        case B::LeftFoot:
        case B::RightFoot:
            return {0.0f, -0.42f, 0.0f};
        case B::Spine:
            return {0.0f, 0.1f, 0.0f};
        case B::Chest:
            return {0.0f, 0.22f, 0.0f};
        case B::Neck:
            return {0.0f, 0.24f, 0.0f};
        case B::Head:
            return {0.0f, 0.1f, 0.0f};
        case B::LeftUpperArm:
            return {-0.18f, 0.2f, 0.0f};
        case B::RightUpperArm:
            return {0.18f, 0.2f, 0.0f};
        case B::LeftLowerArm:
        case B::RightLowerArm:
            return {0.0f, -0.28f, 0.0f};
        case B::LeftHand:
        case B::RightHand:
            return {0.0f, -0.26f, 0.0f};
        case B::LastBone:
            break;
    }
    return Vector3::zero();
}
}  // namespace

Vector3 HumanoidRig::RestOffset(HumanBodyBones id) {
    return Offset(id);
}

Vector3 HumanoidRig::RestTip(HumanBodyBones id) {
    // Bones inside a chain reuse the offset of their next bone, so a changed limb length carries
    // over here. The hips, feet, head and hands have tips of their own.
    switch (id) {
        case B::Hips:
            return {0.0f, 0.1f, 0.0f};
        case B::LeftUpperLeg:
        case B::RightUpperLeg:
            return Offset(B::LeftLowerLeg);
        case B::LeftLowerLeg:
        case B::RightLowerLeg:
            return Offset(B::LeftFoot);
        case B::LeftFoot:
        case B::RightFoot:
            return {0.0f, -0.04f, 0.18f};
        case B::Spine:
            return Offset(B::Chest);
        case B::Chest:
            return Offset(B::Neck);
        case B::Neck:
            return Offset(B::Head);
        case B::Head:
            return {0.0f, 0.2f, 0.0f};
        case B::LeftUpperArm:
        case B::RightUpperArm:
            return Offset(B::LeftLowerArm);
        case B::LeftLowerArm:
        case B::RightLowerArm:
            return Offset(B::LeftHand);
        case B::LeftHand:
        case B::RightHand:
            return {0.0f, -0.1f, 0.0f};
        case B::LastBone:
            break;
    }
    return Vector3::zero();
}

HumanoidRig HumanoidRig::Build(Transform& root, int layer) {
    HumanoidRig rig;
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const B id = static_cast<B>(i);
        const B parent = HumanBoneParent(id);
        // The parent has a lower index than the bone, so its slot is already filled here.
        Transform* under = parent == B::LastBone ? &root : rig.bone(parent);
        GameObject& bone = GameObject::Create(std::string(HumanBoneName(id)), under);
        bone.SetLayer(layer);
        bone.transform().SetLocalPosition(Offset(id));
        rig.bones[static_cast<size_t>(i)] = &bone.transform();
    }
    return rig;
}

HumanoidRig HumanoidRig::Find(Transform& root) {
    HumanoidRig rig;
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const B id = static_cast<B>(i);
        const B parent = HumanBoneParent(id);
        Transform* under = parent == B::LastBone ? &root : rig.bone(parent);
        // A missing bone takes everything below it along: without the chest, the neck, head and
        // both arms stay null too, even if objects with their names exist elsewhere.
        rig.bones[static_cast<size_t>(i)] =
            under ? under->Find(std::string(HumanBoneName(id))) : nullptr;
    }
    return rig;
}

}  // namespace engine
