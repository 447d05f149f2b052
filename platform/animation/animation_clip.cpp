/*
 * Appends keys to a clip and samples them at a given time. Both samplers get a key index and an
 * eased fraction from Locate, then blend that key with the next one. Keys are never sorted here,
 * so callers must add them in rising time for the search to work.
 */
#include "platform/animation/animation_clip.h"

namespace engine {

namespace {
// Index of the key at or before `time` and the eased fraction toward the next one.
template <class Key>
std::pair<size_t, float> Locate(const std::vector<Key>& keys, float time) {
    // An empty list would also answer index 0, so both samplers return before calling this when a
    // bone or the hips have no keys.
    if (keys.size() < 2 || time <= keys.front().time) return {0, 0.0f};
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const float a = keys[i].time;
        const float b = keys[i + 1].time;
        if (time < b) {
            // Keys at 1 s and 3 s sampled at 1.5 s give t = 0.25, eased to 0.0625 * 2.5 = 0.156.
            // Two keys at the same time would divide by zero, hence the test.
            const float t = b > a ? (time - a) / (b - a) : 1.0f;
            return {i, t * t * (3.0f - 2.0f * t)};
        }
    }
    return {keys.size() - 1, 0.0f};
}
}  // namespace

void AnimationClip::Key(HumanBodyBones bone, float time, const Vector3& euler) {
    const int i = static_cast<int>(bone);
    if (i < 0 || i >= kHumanBoneCount) return;
    rotations[static_cast<size_t>(i)].push_back({time, Quaternion::Euler(euler)});
}

void AnimationClip::KeyHips(float time, const Vector3& offset) {
    hipsOffset.push_back({time, offset});
}

bool AnimationClip::IsStill() const {
    for (const auto& keys : rotations)
        if (keys.size() > 1) return false;
    return hipsOffset.size() <= 1;
}

Quaternion AnimationClip::SampleRotation(HumanBodyBones bone, float time) const {
    const int i = static_cast<int>(bone);
    if (i < 0 || i >= kHumanBoneCount) return Quaternion::identity();
    const auto& keys = rotations[static_cast<size_t>(i)];
    if (keys.empty()) return Quaternion::identity();
    const auto [k, t] = Locate(keys, time);
    if (t <= 0.0f || k + 1 >= keys.size()) return keys[k].rotation;
    return Quaternion::Slerp(keys[k].rotation, keys[k + 1].rotation, t);
}

Vector3 AnimationClip::SampleHipsOffset(float time) const {
    if (hipsOffset.empty()) return Vector3::zero();
    const auto [k, t] = Locate(hipsOffset, time);
    if (t <= 0.0f || k + 1 >= hipsOffset.size()) return hipsOffset[k].offset;
    return Vector3::LerpUnclamped(hipsOffset[k].offset, hipsOffset[k + 1].offset, t);
}

}  // namespace engine
