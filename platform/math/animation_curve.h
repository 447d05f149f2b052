#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve; tangents are slopes (value per unit of time).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

// A curve of cubic Hermite segments through keys kept sorted by time. Before the first key
// and after the last it holds their values; an empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A segment uses its left key's outTangent and its right key's inTangent. A non-finite
    // tangent makes the segment a step that holds the left value.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    // The number of keys.
    int length() const { return static_cast<int>(keys_.size()); }

    // The index of the new key, or -1 (and no change) when a key already has that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` and returns where it now sits. When another key already has the
    // new time, the replaced key's old time is kept. A bad index logs and returns -1.
    int MoveKey(int index, const Keyframe& key);

    // A straight line; a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends; a single key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
