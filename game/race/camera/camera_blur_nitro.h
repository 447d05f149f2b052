#pragma once

#include "platform/camera_rig/camera_noise.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/math/animation_curve.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

// The field of view the race camera heads for, and how fast it gets there.
struct NitroViewGoal {
    float base = 60.0f;
    float rate = 2.0f;  // share of the gap closed per second
};

// The speed and nitro view's arithmetic.
struct NitroViewRules {
    // Nitro on during its first narrowing, nitro on afterwards, nitro off.
    static NitroViewGoal Goal(bool nitroOn, float narrowingLeft, float originFOV, float extraFOV,
                              float narrowingFOV);
    // `current` moved toward `goal` by the share rate × step (at most all of it).
    static float Approach(float current, float goal, float rate, float step);
    static engine::Vector3 Approach(const engine::Vector3& current, const engine::Vector3& goal,
                                    float rate, float step);
    // The follow offset for a lean: sideways against the lean, lower and further forward.
    static engine::Vector3 LeanOffset(const engine::Vector3& origin, float extraX, float extraHeigh,
                                      float yLeanPower, float zLeanPower);
};

// Widens or narrows the race camera's view and shifts it with speed, lean and nitro, and
// makes it shake harder while the nitro burns.
class CameraBlurNitro : public engine::Component {
public:
    float motionBlurAmount = 0.8f;
    float motionBlurFrequencyGain = 0.8f;
    float _extraFOV = 5.0f;
    float delayNitro = 0.5f;
    float _nitroDecreaseFOV = -10.0f;
    float xLeanPower = 1.5f;
    float zLeanPower = 1.5f;
    float yLeanPower = 1.0f;
    float originFOV = 60.0f;
    engine::WeakRef<engine::VirtualCamera> virtualCamera;
    engine::AnimationCurve fovExtraCurve;
    engine::AnimationCurve heighExtraCurve;
    bool isUse = false;
    bool isStart = false;
    float extraHeigh = 0.0f;
    float extraX = 0.0f;
    float extraFov = 0.0f;
    float temp = 60.0f;
    float timeDelayNitro = 0.0f;
    float speed = 4.0f;

    void StartGame();
    void StartNitroEffect();
    void StopNitroEffect();
    void UpdateCamEffect(float _vel, float _leanValue);
    void FixedUpdate() override;

    // The noise this view still changes; null once it has given the noise back.
    engine::CameraNoise* noise() const { return noise_; }

private:
    engine::CameraNoise* noise_ = nullptr;
    float originalAmplitude_ = 0.0f;
    float originalFrequency_ = 0.0f;
    engine::Vector3 originTransposer_;
};
