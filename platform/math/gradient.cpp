/*
 * Evaluates a colour track and an alpha track at a given time and joins the two results. SetKeys
 * sorts both tracks, and Sample relies on that order for its end checks and binary search.
 */
#include "platform/math/gradient.h"

#include <algorithm>

namespace engine {

namespace {

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Stability keeps keys of equal time in the caller's order, so two keys at 0.5 make a hard
    // step from the first to the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Blend: the two keys around `time` and how far it lies between them. Fixed: the first key
// at or after `time`. Outside the keys, the nearest one.
template <typename Key, typename Value, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode,
             Value (*valueOf)(const Key&), Mix mix) {
    // Needs at least one key; Evaluate checks for that before calling.
    if (!(time > keys.front().time)) return valueOf(keys.front());  // NaN included
    if (time >= keys.back().time) return valueOf(keys.back());
    const auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                       [](const Key& key, float t) { return key.time < t; });
    if (mode == GradientMode::Fixed || next->time == time) return valueOf(*next);
    // The end checks above rule out the first key as `next`, so there is one before it and the
    // divisor below is positive. Keys at 0.2 and 0.6 sampled at 0.3 give t = 0.25.
    const Key& before = *(next - 1);
    const float t = (time - before.time) / (next->time - before.time);
    return mix(valueOf(before), valueOf(*next), t);
}

Color ColorOf(const GradientColorKey& key) {
    return key.color;
}
float AlphaOf(const GradientAlphaKey& key) {
    return key.alpha;
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    SortByTime(colorKeys_);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color result = Color::white();
    if (!colorKeys_.empty()) {
        result = Sample(
            colorKeys_, time, mode, &ColorOf,
            [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
    }
    // Overwrites whatever alpha the colour keys carried.
    result.a = alphaKeys_.empty()
                   ? 1.0f
                   : Sample(alphaKeys_, time, mode, &AlphaOf, [](float a, float b, float t) {
                         return Mathf::LerpUnclamped(a, b, t);
                     });
    return result;
}

}  // namespace engine
