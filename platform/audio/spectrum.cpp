/*
 * Turns a block of real samples into one amplitude per frequency bin: ComputeSpectrum checks the
 * sizes, weights the samples by the window, transforms them in place and scales the magnitudes.
 * The twiddle tables, window weights and work buffer are thread_local, so calls on different
 * threads share no state and need no lock. Repeated calls of one size on a thread reuse all three.
 */
#include "platform/audio/spectrum.h"

#include <cmath>
#include <complex>
#include <map>
#include <utility>
#include <vector>

#include "platform/math/mathf.h"

namespace engine {
namespace {

using Complex = std::complex<float>;

// The twiddle factors of every stage for one transform size, stage after stage, made once:
// the same values the butterflies would work out each time.
const std::vector<Complex>& TwiddlesFor(size_t n) {
    thread_local std::map<size_t, std::vector<Complex>> tables;
    // A std::map never moves its elements, so returned references stay valid when other sizes are
    // added. For n = 8 the table holds 1 + 2 + 4 = 7 factors.
    std::vector<Complex>& table = tables[n];
    if (!table.empty()) return table;
    for (size_t length = 2; length <= n; length <<= 1) {
        const float angle = -2.0f * Mathf::PI / static_cast<float>(length);
        for (size_t k = 0; k < length / 2; ++k) {
            const float a = angle * static_cast<float>(k);
            table.emplace_back(std::cos(a), std::sin(a));
        }
    }
    return table;
}

// In-place iterative radix-2 transform; the size is a power of two.
void Transform(std::vector<Complex>& x) {
    const size_t n = x.size();
    // Puts the input into bit-reversed order, which the butterflies need to work in place. j is i
    // with its bits mirrored, counted up by carrying from the top bit down: for n = 8, i = 1, 2, 3
    // give j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    const std::vector<Complex>& twiddles = TwiddlesFor(n);
    size_t stage = 0;
    for (size_t length = 2; length <= n; length <<= 1) {
        const Complex* twiddle = twiddles.data() + stage;
        for (size_t start = 0; start < n; start += length) {
            for (size_t k = 0; k < length / 2; ++k) {
                // Both inputs are copied first because the two results overwrite their slots.
                const Complex even = x[start + k];
                const Complex odd = x[start + k + length / 2] * twiddle[k];
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
            }
        }
        // Must follow the order in which TwiddlesFor fills its table: lengths 2, 4 and 8 begin at
        // 0, 1 and 3.
        stage += length / 2;
    }
}

// Periodic windows, as suits a transform.
float WindowAt(FFTWindow window, size_t i, size_t n) {
    if (window == FFTWindow::Rectangular) return 1.0f;
    const float t = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
    // The four terms nearly cancel at i = 0 (0.00006) and add up to 1 at i = n / 2, so the block
    // fades in and out at its edges.
    return 0.35875f - 0.48829f * std::cos(t) + 0.14128f * std::cos(2.0f * t) -
           0.01168f * std::cos(3.0f * t);
}

// A window's weights for one size, made once.
const std::vector<float>& WeightsFor(FFTWindow window, size_t n) {
    thread_local std::map<std::pair<int, size_t>, std::vector<float>> tables;
    std::vector<float>& table = tables[{static_cast<int>(window), n}];
    if (table.empty())
        for (size_t i = 0; i < n; ++i) table.push_back(WindowAt(window, i, n));
    return table;
}

}  // namespace

bool IsSpectrumSize(size_t bins) {
    // Clearing the lowest set bit leaves zero only for a power of two: 96 & 95 is 64, so 96 is
    // refused.
    return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0;
}

bool ComputeSpectrum(std::span<const float> samples, std::span<float> bins, FFTWindow window) {
    // A valid bin count is a power of two, so twice that is one too, as Transform requires.
    if (!IsSpectrumSize(bins.size()) || samples.size() != 2 * bins.size()) return false;
    const size_t n = samples.size();
    const std::vector<float>& weights = WeightsFor(window, n);
    thread_local std::vector<Complex> x;
    x.resize(n);
    float windowSum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float w = weights[i];
        windowSum += w;
        x[i] = Complex(samples[i] * w, 0.0f);
    }
    Transform(x);
    // A real sine splits evenly between bin k and its mirror n - k, hence the 2; dividing by the
    // window's sum undoes its attenuation. Unwindowed, amplitude 0.5 over 128 samples gives a
    // magnitude of 32, and 32 * 2 / 128 is 0.5 again.
    const float scale = 2.0f / windowSum;
    for (size_t k = 0; k < bins.size(); ++k) bins[k] = std::abs(x[k]) * scale;
    return true;
}

}  // namespace engine
