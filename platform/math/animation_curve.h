#pragma once

#include <cstdint>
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
    // tangent makes the segment a step that holds the left value. It remembers the segment it
    // used last (callers ask about nearby times), so a curve is read by one thread at a time.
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
    // The span between two neighbouring keys, with what Evaluate needs worked out once.
    struct Segment {
        float from = 0.0f;  // the earliest time it answers for: always past the first key
        float start = 0.0f, end = 0.0f, length = 0.0f;
        float startValue = 0.0f, endValue = 0.0f;
        float startSlope = 0.0f, endSlope = 0.0f;  // tangents times length
        bool step = false;
    };

    void PrepareSegments();
    bool Answers(std::uint32_t segment, float time) const;
    float Search(float time) const;
    static Segment SegmentBetween(const Keyframe& k0, const Keyframe& k1, float firstTime);
    static float Interpolate(const Segment& segment, float time);

    std::vector<Keyframe> keys_;
    // Empty for fewer than two keys, or when a key time is NaN (the search alone is used).
    std::vector<Segment> segments_;
    mutable std::uint32_t lastSegment_ = 0;
};

}  // namespace engine
