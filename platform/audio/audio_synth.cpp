/*
 * Fills a mono sample buffer from a sine or from a random generator and moves it into
 * AudioClip::Create. Both makers size the buffer through FrameCount, so a length without frames
 * reaches Create as an empty buffer.
 */
#include "platform/audio/audio_synth.h"

#include <cmath>
#include <vector>

#include "platform/core/random.h"
#include "platform/math/mathf.h"

namespace engine {
namespace {

size_t FrameCount(float seconds, int sampleRate) {
    // The negated test turns away NaN as well, which a plain `seconds <= 0` would let through. The
    // cast below drops a part of a frame: 1.44 frames become 1.
    if (!(seconds > 0.0f) || sampleRate <= 0) return 0;
    return static_cast<size_t>(seconds * static_cast<float>(sampleRate));
}

}  // namespace

AudioClipPtr MakeSineClip(std::string name, float frequency, float seconds, float amplitude,
                          int sampleRate) {
    std::vector<float> samples(FrameCount(seconds, sampleRate));
    // The phase is kept in cycles within [0, 1) so long clips stay in tune.
    const float cyclesPerFrame = frequency / static_cast<float>(sampleRate);
    float cycle = 0.0f;
    for (float& sample : samples) {
        sample = amplitude * std::sin(2.0f * Mathf::PI * cycle);
        cycle += cyclesPerFrame;
        cycle -= std::floor(cycle);
    }
    return AudioClip::Create(std::move(name), std::move(samples), 1, sampleRate);
}

AudioClipPtr MakeNoiseClip(std::string name, float seconds, Random& random, float amplitude,
                           int sampleRate) {
    std::vector<float> samples(FrameCount(seconds, sampleRate));
    for (float& sample : samples) sample = random.Range(-amplitude, amplitude);
    return AudioClip::Create(std::move(name), std::move(samples), 1, sampleRate);
}

}  // namespace engine
