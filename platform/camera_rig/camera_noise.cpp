/*
 * Computes camera offsets from one clock, phase_, which Advance moves on. Between two calls of
 * Advance, with the settings unchanged, the offsets stay the same however often they are read.
 */
#include "platform/camera_rig/camera_noise.h"

#include "platform/math/mathf.h"

namespace engine {

float CameraNoise::Channel(int channel) const {
    // Rates whose ratios are far from whole numbers, so the sum does not visibly repeat.
    constexpr float kRates[3] = {1.0f, 2.3179f, 4.1763f};
    // The weights add up to 1, which keeps the sum within -1 to 1.
    constexpr float kWeights[3] = {0.6f, 0.28f, 0.12f};
    // Each channel starts its sines elsewhere (1.7, 3.4, ..); with equal shifts all axes would
    // move in step.
    const float shift = 1.7f * static_cast<float>(channel + 1);
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i)
        sum += kWeights[i] * Mathf::Sin(2.0f * Mathf::PI * kRates[i] * phase_ +
                                        shift * static_cast<float>(i + 1));
    return sum;
}

Vector3 CameraNoise::PositionOffset() const {
    return Vector3(positionAmplitude.x * Channel(0), positionAmplitude.y * Channel(1),
                   positionAmplitude.z * Channel(2)) *
           amplitudeGain;
}

Quaternion CameraNoise::RotationOffset() const {
    return Quaternion::Euler(angleAmplitude.x * amplitudeGain * Channel(3),
                             angleAmplitude.y * amplitudeGain * Channel(4),
                             angleAmplitude.z * amplitudeGain * Channel(5));
}

}  // namespace engine
