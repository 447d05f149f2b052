#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/animation/humanoid_bones.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

// A humanoid pose clip: per bone, local rotations keyed in time (a bone without keys keeps
// its rest rotation), an offset of the hips from their rest place, and events that call a
// function by name when the clip passes their time.
struct AnimationClip {
    struct RotationKey {
        float time = 0.0f;
        Quaternion rotation = Quaternion::identity();
    };
    struct OffsetKey {
        float time = 0.0f;
        Vector3 offset;
    };
    struct Event {
        float time = 0.0f;
        std::string function;
    };

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::array<std::vector<RotationKey>, kHumanBoneCount> rotations;
    std::vector<OffsetKey> hipsOffset;
    std::vector<Event> events;

    // Adds a key of Euler angles (degrees) for a bone; keys go in time order.
    void Key(HumanBodyBones bone, float time, const Vector3& euler);
    void KeyHips(float time, const Vector3& offset);

    // No bone or hips offset changes over time (at most one key each).
    bool IsStill() const;

    // Eased between keys (smooth step), held before the first and after the last.
    Quaternion SampleRotation(HumanBodyBones bone, float time) const;
    Vector3 SampleHipsOffset(float time) const;
};

}  // namespace engine
