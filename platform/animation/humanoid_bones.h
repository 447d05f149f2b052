#pragma once

#include <string_view>

namespace engine {

// The bones of a humanoid rig, by which animators, constraints and ragdolls name them.
enum class HumanBodyBones {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LastBone,  // end marker, not a bone
};

constexpr int kHumanBoneCount = static_cast<int>(HumanBodyBones::LastBone);

// The bone's object name in a rig ("Hips", "LeftUpperLeg"...); empty for the end marker.
std::string_view HumanBoneName(HumanBodyBones bone);
// The bone it hangs from; Hips hangs from the rig's root and answers LastBone.
HumanBodyBones HumanBoneParent(HumanBodyBones bone);

}  // namespace engine
