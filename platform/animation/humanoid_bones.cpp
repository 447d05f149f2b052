/*
 * Answers a bone's name and parent from one constant table indexed by the enum value, with an
 * empty name or LastBone for values outside it.
 */
#include "platform/animation/humanoid_bones.h"

#include <array>

namespace engine {

namespace {
using B = HumanBodyBones;
struct BoneInfo {
    std::string_view name;
    B parent;
};
// Rows must stand in the enum's order, since the cast bone value is the index. Each parent also
// comes before its children, which HumanoidRig relies on to build and find bones in a single pass.
constexpr std::array<BoneInfo, kHumanBoneCount> kBones{{
    {"Hips", B::LastBone},
    {"LeftUpperLeg", B::Hips},
    {"RightUpperLeg", B::Hips},
    {"LeftLowerLeg", B::LeftUpperLeg},
    {"RightLowerLeg", B::RightUpperLeg},
    {"LeftFoot", B::LeftLowerLeg},
    {"RightFoot", B::RightLowerLeg},
    {"Spine", B::Hips},
    {"Chest", B::Spine},
    {"Neck", B::Chest},
    {"Head", B::Neck},
    {"LeftUpperArm", B::Chest},
    {"RightUpperArm", B::Chest},
    {"LeftLowerArm", B::LeftUpperArm},
    {"RightLowerArm", B::RightUpperArm},
    {"LeftHand", B::LeftLowerArm},
    {"RightHand", B::RightLowerArm},
}};
}  // namespace

std::string_view HumanBoneName(HumanBodyBones bone) {
    const int i = static_cast<int>(bone);
    return i >= 0 && i < kHumanBoneCount ? kBones[static_cast<size_t>(i)].name : std::string_view{};
}

HumanBodyBones HumanBoneParent(HumanBodyBones bone) {
    const int i = static_cast<int>(bone);
    return i >= 0 && i < kHumanBoneCount ? kBones[static_cast<size_t>(i)].parent : B::LastBone;
}

}  // namespace engine
