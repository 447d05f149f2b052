#pragma once

#include <array>

#include "platform/animation/humanoid_bones.h"
#include "platform/math/vector3.h"

namespace engine {

class Transform;

// A humanoid skeleton of named bone objects standing on its root: feet on the root's
// ground, facing the root's forward, arms hanging; every bone's rest rotation is identity,
// so a bone's axes are the body's (x to the right, y up the limb's parent chain, z ahead).
struct HumanoidRig {
    std::array<Transform*, kHumanBoneCount> bones{};

    Transform* bone(HumanBodyBones id) const {
        const int i = static_cast<int>(id);
        return i >= 0 && i < kHumanBoneCount ? bones[static_cast<size_t>(i)] : nullptr;
    }
    // Where the bone starts in the rest pose, relative to its parent bone (the root for Hips).
    static Vector3 RestOffset(HumanBodyBones id);
    // The point a limb ends at in the bone's own space (its child's offset, or a tip).
    static Vector3 RestTip(HumanBodyBones id);

    // Builds the bones under `root` on `layer`.
    static HumanoidRig Build(Transform& root, int layer);
    // Finds the bones by name under `root`; missing ones stay null.
    static HumanoidRig Find(Transform& root);
};

}  // namespace engine
