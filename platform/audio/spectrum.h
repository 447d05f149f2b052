#pragma once

#include <cstddef>
#include <span>

namespace engine {

enum class FFTWindow { Rectangular, BlackmanHarris };

// 64, 128, .. 8192.
bool IsSpectrumSize(size_t bins);

// Magnitudes of the first N bins of a 2N-point FFT of `samples` (2N values, oldest first)
// under `window`; bin k is at k × sampleRate / 2N Hz, and a sine of amplitude A centred on a
// bin reads A there. Sizes other than N of IsSpectrumSize and 2N samples give false.
bool ComputeSpectrum(std::span<const float> samples, std::span<float> bins, FFTWindow window);

}  // namespace engine
