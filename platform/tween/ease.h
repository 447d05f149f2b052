#pragma once

#include <memory>

#include "platform/math/animation_curve.h"

namespace engine {

// The named easing functions (Penner's family).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Overshoot of the Back eases and amplitude of the Elastic ones.
inline constexpr float kDefaultEaseOvershoot = 1.70158f;
// Elastic period as a fraction of the duration; 0 picks the usual 0.3 (0.45 for InOut).
inline constexpr float kDefaultEasePeriod = 0.0f;

// How a tween maps its elapsed fraction onto its value: a named ease or a custom curve.
struct EaseSettings {
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = kDefaultEaseOvershoot;
    float period = kDefaultEasePeriod;
    std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
};

// The eased value of `t` in 0..1: 0 at 0 and 1 at 1; Back and Elastic leave 0..1 in between.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultEaseOvershoot,
                   float period = kDefaultEasePeriod);
// A curve used as an ease: `t` in 0..1 spans the curve's keys; an empty curve is linear.
float EvaluateEase(const AnimationCurve& curve, float t);
float EvaluateEase(const EaseSettings& settings, float t);

}  // namespace engine
