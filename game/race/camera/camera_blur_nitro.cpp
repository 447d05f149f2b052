/*
 * Eases the race camera's field of view and follow offset toward goals set by speed, lean and
 * nitro, and swaps its noise gains during a boost. StartGame must come first, because it captures
 * the resting values that the goals are measured from. UpdateCamEffect and the nitro calls store
 * their inputs, the noise gains apart, and FixedUpdate turns those inputs into camera movement
 * through the stateless NitroViewRules.
 */
#include "game/race/camera/camera_blur_nitro.h"

#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/tween/tweens.h"

using engine::Vector3;

namespace {

constexpr const char* kBlurTweens = "CameraBlur";

}  // namespace

// With the component's default settings the goal is 60 - 10 = 50 at rate 6 during the narrowing,
// then 60 + 5 = 65 at rate 4, then 60 at rate 2 once nitro is off.
NitroViewGoal NitroViewRules::Goal(bool nitroOn, float narrowingLeft, float originFOV,
                                   float extraFOV, float narrowingFOV) {
    if (nitroOn && narrowingLeft > 0.0f) return {originFOV + narrowingFOV, 6.0f};
    if (nitroOn) return {originFOV + extraFOV, 4.0f};
    return {originFOV, 2.0f};
}

// At rate 6 and step 0.02 the share is 0.12, so 60 heading for 50 becomes 58.8. The clamp keeps a
// long step from passing the goal.
float NitroViewRules::Approach(float current, float goal, float rate, float step) {
    return engine::Mathf::Lerp(current, goal, engine::Mathf::Clamp(rate * step, 0.0f, 1.0f));
}

Vector3 NitroViewRules::Approach(const Vector3& current, const Vector3& goal, float rate,
                                 float step) {
    return Vector3::Lerp(current, goal, engine::Mathf::Clamp(rate * step, 0.0f, 1.0f));
}

Vector3 NitroViewRules::LeanOffset(const Vector3& origin, float x, float heigh, float yLeanPower,
                                   float zLeanPower) {
    return {origin.x - x, origin.y - heigh * yLeanPower, origin.z + heigh * zLeanPower};
}

void CameraBlurNitro::StartGame() {
    isUse = false;
    engine::VirtualCamera* camera = virtualCamera.get();
    noise_ = camera ? camera->GetNoise() : nullptr;
    if (noise_) {
        // These gains are what StopNitroEffect puts back, so they must be read before a boost
        // overwrites them.
        originalAmplitude_ = noise_->amplitudeGain;
        originalFrequency_ = noise_->frequencyGain;
    }
    if (camera) {
        originFOV = camera->fieldOfView;
        if (const engine::CameraTransposer* follow = camera->GetTransposer())
            originTransposer_ = follow->followOffset;
    }
    temp = originFOV;
    isStart = true;
}

void CameraBlurNitro::StartNitroEffect() {
    if (isUse) return;
    timeDelayNitro = delayNitro;
    isUse = true;
    if (virtualCamera && noise_) {
        engine::Tweens::Kill(engine::TweenId(kBlurTweens));
        noise_->amplitudeGain = motionBlurAmount;
        noise_->frequencyGain = motionBlurFrequencyGain;
    }
}

void CameraBlurNitro::StopNitroEffect() {
    if (!isUse) return;
    isUse = false;
    if (noise_) {
        noise_->amplitudeGain = originalAmplitude_;
        noise_->frequencyGain = originalFrequency_;
    }
    engine::Tweens::Kill(engine::TweenId(kBlurTweens));
    // Later boosts change only the view and the offset, as the first one left the noise.
    noise_ = nullptr;
}

void CameraBlurNitro::UpdateCamEffect(float _vel, float _leanValue) {
    extraFov = fovExtraCurve.Evaluate(_vel);
    extraHeigh = heighExtraCurve.Evaluate(engine::Mathf::Abs(_leanValue));
    // The height uses the lean's size and only the sideways shift keeps its sign. A height of 0.35
    // at full lean gives 0.525 or -0.525 with the default power, and LeanOffset subtracts it.
    extraX = (_leanValue >= 0.0f ? 1.0f : -1.0f) * extraHeigh * xLeanPower;
}

void CameraBlurNitro::FixedUpdate() {
    engine::VirtualCamera* camera = virtualCamera.get();
    if (!isStart || !camera) return;
    const float step = engine::Time::deltaTime();
    const NitroViewGoal goal =
        NitroViewRules::Goal(isUse, timeDelayNitro, originFOV, _extraFOV, _nitroDecreaseFOV);
    // The goal was chosen before this subtraction, so any time still left buys one more narrowing
    // step.
    if (isUse && timeDelayNitro > 0.0f) timeDelayNitro -= step;
    temp = goal.base;
    speed = goal.rate;
    camera->fieldOfView =
        NitroViewRules::Approach(camera->fieldOfView, temp + extraFov, speed, step);
    if (engine::CameraTransposer* follow = camera->GetTransposer())
        follow->followOffset =
            NitroViewRules::Approach(follow->followOffset,
                                     NitroViewRules::LeanOffset(originTransposer_, extraX,
                                                                extraHeigh, yLeanPower, zLeanPower),
                                     2.0f, step);
}
