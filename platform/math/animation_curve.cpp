#include "platform/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/log.h"

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// The first key later than `time`.
std::vector<Keyframe>::const_iterator KeyAfter(const std::vector<Keyframe>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time,
                            [](float t, const Keyframe& key) { return t < key.time; });
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
    PrepareSegments();
}

float AnimationCurve::Evaluate(float time) const {
    if (segments_.empty()) return Search(time);
    // lastSegment_ is always a valid index here.
    const Segment& last = segments_[lastSegment_];
    if (last.from <= time && time < last.end) return Interpolate(last, time);
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Times mostly move a little between calls: try the neighbours before searching.
    std::uint32_t segment = lastSegment_ + 1;
    if (!Answers(segment, time)) {
        segment = lastSegment_ - 1;
        if (!Answers(segment, time)) {
            segment = static_cast<std::uint32_t>(KeyAfter(keys_, time) - keys_.begin() - 1);
        }
    }
    lastSegment_ = segment;
    return Interpolate(segments_[segment], time);
}

bool AnimationCurve::Answers(std::uint32_t segment, float time) const {
    // An index out of range (one past either end) wraps to a large value and is refused.
    if (segment >= segments_.size()) return false;
    const Segment& s = segments_[segment];
    return s.from <= time && time < s.end;
}

// Without prepared segments: no keys, one key, or a NaN key time.
float AnimationCurve::Search(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    // NaN lands on the first key instead of past the end.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    // first.time < time < last.time, so both neighbours exist and k1 is strictly later;
    // unless a NaN key time broke the order the search relies on.
    const auto next = KeyAfter(keys_, time);
    if (next == keys_.begin()) return first.value;
    if (next == keys_.end()) return last.value;
    return Interpolate(SegmentBetween(*(next - 1), *next, first.time), time);
}

float AnimationCurve::Interpolate(const Segment& segment, float time) {
    if (segment.step) return segment.startValue;
    const float s = (time - segment.start) / segment.length;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * segment.startValue + h10 * segment.startSlope + h01 * segment.endValue +
           h11 * segment.endSlope;
}

AnimationCurve::Segment AnimationCurve::SegmentBetween(const Keyframe& k0, const Keyframe& k1,
                                                       float firstTime) {
    Segment s;
    // Times at or before the first key answer the first key's value, not the formula's.
    s.from = k0.time > firstTime
                 ? k0.time
                 : std::nextafter(firstTime, std::numeric_limits<float>::infinity());
    s.start = k0.time;
    s.end = k1.time;
    s.length = k1.time - k0.time;
    s.startValue = k0.value;
    s.endValue = k1.value;
    s.step = !std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent);
    if (!s.step) {
        s.startSlope = k0.outTangent * s.length;
        s.endSlope = k1.inTangent * s.length;
    }
    return s;
}

void AnimationCurve::PrepareSegments() {
    segments_.clear();
    lastSegment_ = 0;
    if (keys_.size() < 2) return;
    const bool ordered = std::none_of(keys_.begin(), keys_.end(),
                                      [](const Keyframe& k) { return std::isnan(k.time); });
    if (!ordered) return;
    segments_.reserve(keys_.size() - 1);
    for (size_t i = 0; i + 1 < keys_.size(); ++i)
        segments_.push_back(SegmentBetween(keys_[i], keys_[i + 1], keys_.front().time));
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    PrepareSegments();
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
    const bool taken = std::any_of(keys_.begin(), keys_.end(),
                                   [&](const Keyframe& k) { return k.time == moved.time; });
    if (taken) moved.time = oldTime;
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), moved, EarlierThan);
    const auto newIndex = at - keys_.begin();
    keys_.insert(at, moved);
    PrepareSegments();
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
