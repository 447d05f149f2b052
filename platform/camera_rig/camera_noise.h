#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

// Hand-held wobble of a virtual camera: a smooth, never-repeating drift of position and
// angles. The gains scale the authored amplitudes and frequency; gains of 0 keep it still.
struct CameraNoise {
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    Vector3 positionAmplitude{0.02f, 0.02f, 0.0f};  // metres
    Vector3 angleAmplitude{0.35f, 0.35f, 0.25f};    // degrees
    float frequency = 0.6f;                         // cycles per second at gain 1

    // Moves the noise clock on; the clock runs faster with the frequency gain.
    void Advance(float deltaTime) { phase_ += deltaTime * frequency * frequencyGain; }
    Vector3 PositionOffset() const;
    Quaternion RotationOffset() const;

private:
    // A sum of sines of unrelated rates, -1 to 1, for one channel.
    float Channel(int channel) const;
    float phase_ = 0.0f;
};

}  // namespace engine
