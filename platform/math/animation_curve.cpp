/*
 * Stores keys sorted by time and interpolates between neighbours with cubic Hermite segments.
 * SetKeys, AddKey and MoveKey each keep the order, which the binary searches in Evaluate and in
 * the editing methods depend on. The static builders only choose keys and tangents that give the
 * wanted shape.
 */
#include "platform/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Stable, so keys with equal times keep the order given; Evaluate then jumps from the first
    // one's value to the last one's at that time.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    // NaN lands on the first key instead of past the end.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    // first.time < time < last.time, so both neighbours exist and k1 is strictly later.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    const float dt = k1.time - k0.time;
    // Runs from 0 to 1 across the segment. At 0.5 the value weights are 0.5 each and the tangent
    // weights 0.125 and -0.125, so flat tangents between 0 and 10 give 5.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are scaled by the segment's length to match
    // `s`: a slope of 3 over 2 units becomes 6.
    return h00 * k0.value + h10 * (k0.outTangent * dt) + h01 * k1.value + h11 * (k1.inTangent * dt);
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key that isn't earlier, so a key with the same time can only be here.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Log::Error("AnimationCurve.MoveKey: index " + std::to_string(index) + " out of range");
        return -1;
    }
    Keyframe moved = key;
    const float oldTime = keys_[index].time;
    keys_.erase(keys_.begin() + index);
    // Checked after the erase, so a key that keeps its time doesn't clash with itself. With keys
    // at 0, 1 and 2, moving the first to 1 leaves it at 0 with its new value and tangents.
    const bool taken = std::any_of(keys_.begin(), keys_.end(),
                                   [&](const Keyframe& k) { return k.time == moved.time; });
    if (taken) moved.time = oldTime;
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), moved, EarlierThan);
    const auto newIndex = at - keys_.begin();
    keys_.insert(at, moved);
    return static_cast<int>(newIndex);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero in the slope below.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent),
                          Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f),
                          Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value, 0.0f, 0.0f),
                          Keyframe(timeEnd, value, 0.0f, 0.0f)};
}

}  // namespace engine
