/*
 * Checks the spectrum twice over: ComputeSpectrum on generated sines, and the listener's view of
 * what the mixer has rendered. A sine placed exactly on a bin must peak there with its own
 * amplitude. Refused sizes return false from ComputeSpectrum, while the listener calls log an
 * error. The listener test needs Play, then Frame, then Mix, because it reads back mixed output.
 */
#include "platform/audio/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/audio_synth.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "tests/platform/audio/audio_test_scene.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

struct SpectrumCase {
    size_t bins;
    int bin;
    float amplitude;
};

class SpectrumTest : public ::testing::TestWithParam<SpectrumCase> {};

TEST_P(SpectrumTest, SineOnABinPeaksThereAtItsAmplitude) {
    const SpectrumCase& c = GetParam();
    // A spectrum of N bins takes 2N samples. The sine then completes exactly c.bin whole cycles in
    // the window, which centres its peak on one bin.
    const size_t n = 2 * c.bins;
    std::vector<float> samples(n);
    for (size_t i = 0; i < n; ++i)
        samples[i] = c.amplitude * std::sin(2.0f * Mathf::PI * static_cast<float>(c.bin) *
                                            static_cast<float>(i) / static_cast<float>(n));
    std::vector<float> bins(c.bins);
    ASSERT_TRUE(ComputeSpectrum(samples, bins, FFTWindow::BlackmanHarris));
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    EXPECT_EQ(peak, c.bin);
    EXPECT_NEAR(bins[c.bin], c.amplitude, c.amplitude * 0.001f);
    // The window's side lobes sit far below the peak outside its main lobe.
    for (size_t k = 0; k < c.bins; ++k) {
        // The main lobe of this window reaches four bins to either side of the peak, so those are
        // left out.
        if (std::abs(static_cast<int>(k) - c.bin) > 4) {
            ASSERT_LT(bins[k], c.amplitude * 1e-3f) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Audio, SpectrumTest,
                         ::testing::Values(SpectrumCase{64, 5, 1.0f}, SpectrumCase{1024, 32, 0.5f},
                                           SpectrumCase{1024, 700, 0.25f},
                                           SpectrumCase{8192, 4000, 1.0f}));

TEST(Spectrum, RefusesSizesItCannotTransform) {
    std::vector<float> samples(2048, 0.0f);
    // 1000 is not a power of two, and the others lie outside the 64 to 8192 used by the passing
    // cases.
    for (size_t bins : {0u, 32u, 1000u, 16384u}) {
        std::vector<float> out(bins);
        EXPECT_FALSE(ComputeSpectrum(samples, out, FFTWindow::Rectangular)) << bins;
    }
    std::vector<float> out(1024);
    // 1024 bins need 2048 samples, so 1000 are too few.
    EXPECT_FALSE(ComputeSpectrum(std::vector<float>(1000), out, FFTWindow::BlackmanHarris));
}

TEST_F(AudioTest, ListenerSpectrumOfAPlayingSinePeaksAtItsBin) {
    // 750 Hz is bin 32 of 1024 at 48 kHz.
    AudioSource& source = Source(MakeSineClip("sine", 750.0f, 1.0f, 0.5f));
    source.loop = true;
    source.Play();
    Frame();
    // 4096 frames more than fill the 2048 samples behind 1024 bins.
    Mix(4096);
    std::vector<float> bins(1024);
    AudioListener::GetSpectrumData(bins, 0, FFTWindow::BlackmanHarris);
    EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), 32);
    EXPECT_NEAR(bins[32], 0.5f, 0.005f);

    std::vector<float> recent(4);
    AudioListener::GetOutputData(recent, 1);
    EXPECT_NE(recent[3], 0.0f);

    LogCapture log;
    // Filled with ones so that the zeros below prove the refused call cleared the buffer.
    std::vector<float> odd(1000, 1.0f);
    AudioListener::GetSpectrumData(odd, 0, FFTWindow::BlackmanHarris);
    EXPECT_TRUE(std::all_of(odd.begin(), odd.end(), [](float v) { return v == 0.0f; }));
    AudioListener::GetOutputData(recent, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetSpectrumData: 1000 bins"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetOutputData: channel 2"));
}

}  // namespace
