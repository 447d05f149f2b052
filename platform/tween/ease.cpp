/*
 * Maps a tween's elapsed fraction to an eased fraction, by a named formula or by a custom curve.
 * The settings overload is the dispatcher: it picks the curve when one is set and the enum switch
 * otherwise. The longer bounce and elastic formulas sit in helpers that rely on the switch's
 * caller having already dealt with t at or beyond 0 and 1. The functions keep no state, so the
 * same input gives the same result in whatever order frames arrive.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce turned around in both time and value, so the small bounces come first.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Phase shift of the elastic wave; an amplitude below 1 is raised to 1.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        // The general formula at amplitude 1: asin(1) is a quarter turn, hence a quarter of the
        // period.
        return period / 4.0f;
    }
    // Chosen so that amplitude * sin(shift * 2pi / period) is 1. That makes OutElastic start at 1
    // - 1 = 0 and InElastic end at 1, whatever the amplitude.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f;
    const float s = ElasticShift(amplitude, period);
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f;
    const float s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f * 1.5f;
    const float s = ElasticShift(amplitude, period);
    t *= 2.0f;
    // Both halves give 0.5 at the midpoint, where the power is 1 and the sine is -1/amplitude, so
    // the curve has no jump there.
    if (t < 1.0f) {
        t -= 1.0f;
        return -0.5f *
               (amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period));
    }
    t -= 1.0f;
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) * 0.5f +
           1.0f;
}

}  // namespace

// The t > 0 test is negated so that NaN also gives 0.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Every ease starts at 0 and ends at 1 exactly, so a finished tween sits on its end value.
    if (!(t > 0.0f)) return 0.0f;
    // Needed because some formulas miss their ends: OutExpo at 1 would give 1 - 2^-10, about
    // 0.999.
    if (t >= 1.0f) return 1.0f;
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // The InOut cases double t so that each half runs over a full unit, then halve the
            // result; the two branches meet at 0.5.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            // Moves the second half to -1..0, so the power term fades to zero at the end and the
            // value settles on 1.
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0f;
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic:
            return InElastic(t, overshootOrAmplitude, period);
        case Ease::OutElastic:
            return OutElastic(t, overshootOrAmplitude, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshootOrAmplitude, period);
        case Ease::InBack:
            // Negative until t passes s / (s + 1), about 0.63 for the default overshoot; at t =
            // 0.5 it is about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would shrink the dip too; the larger overshoot
            // keeps it near 0.1 for the default value.
            const float s2 = s * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s2 + 1.0f) * t - s2));
            t -= 2.0f;
            return 0.5f * (t * t * ((s2 + 1.0f) * t + s2) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enum's names, which is treated as linear.
    return t;
}

float EvaluateEase(const AnimationCurve& curve, float t) {
    t = Mathf::Clamp01(t);
    const auto& keys = curve.keys();
    // Must come before front() and back(), which are undefined on an empty container.
    if (keys.empty()) return t;
    const float first = keys.front().time;
    const float last = keys.back().time;
    // Keys from time 2 to 6 with t = 0.25 are read at time 3. The result is the curve's own value,
    // not forced to 0 or 1 at the ends.
    return curve.Evaluate(first + (last - first) * t);
}

float EvaluateEase(const EaseSettings& settings, float t) {
    if (settings.curve) return EvaluateEase(*settings.curve, t);
    return EvaluateEase(settings.ease, t, settings.overshootOrAmplitude, settings.period);
}

}  // namespace engine
