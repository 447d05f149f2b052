/*
 * Draws the opening seconds of a clip as a PNG, with the waveform in the first 60 rows and a
 * spectrogram in the 200 after them. Each column takes a window of samples around its moment for
 * the spectrum, and the extremes of its own 10 ms for the waveform.
 */
#include "tools/soundsynth/spectrogram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/spectrum.h"
#include "platform/ui/png_image.h"

namespace synth {

bool WriteSpectrogram(const engine::AudioClip& clip, float seconds,
                      const std::filesystem::path& file) {
    constexpr int kRows = 200;
    constexpr int kWave = 60;
    constexpr size_t kBins = 1024;
    const int rate = clip.frequency();
    const int frames =
        std::min(clip.samples(), static_cast<int>(seconds * static_cast<float>(rate)));
    const int hop = rate / 100;  // one column per 10 ms
    // At 32000 Hz a hop is 320 samples, so two seconds give 200 columns; an empty clip still gets
    // one.
    const int columns = std::max(1, frames / hop);
    engine::RgbaPixels image{columns, kRows + kWave, {}};
    image.pixels.assign(static_cast<size_t>(columns) * (kRows + kWave) * 4, 0);

    std::vector<float> window(2 * kBins), bins(kBins);
    const float top = std::min(11000.0f, rate * 0.5f);
    for (int x = 0; x < columns; ++x) {
        const int centre = x * hop;
        float low = 0.0f, high = 0.0f;
        for (size_t i = 0; i < window.size(); ++i) {
            // The window is centred on the column, so at x = 0 its first 1024 samples lie before
            // the clip and stay silent.
            const int at = centre - static_cast<int>(kBins) + static_cast<int>(i);
            float sample = 0.0f;
            if (at >= 0 && at < clip.samples())
                for (int c = 0; c < clip.channels(); ++c)
                    sample += clip.Sample(at, c) / clip.channels();
            window[i] = sample;
        }
        for (int i = centre; i < std::min(centre + hop, clip.samples()); ++i) {
            low = std::min(low, clip.Sample(i, 0));
            high = std::max(high, clip.Sample(i, 0));
        }
        engine::ComputeSpectrum(window, bins, engine::FFTWindow::BlackmanHarris);
        for (int y = 0; y < kRows; ++y) {
            // Rows are spaced by pitch, from 40 Hz to `top`. At 32000 Hz a bin spans 15.625 Hz, so
            // 1000 Hz falls in bin 64.
            const float hz = 40.0f * std::pow(top / 40.0f, static_cast<float>(y) / (kRows - 1));
            const auto bin = std::min(kBins - 1, static_cast<size_t>(hz * 2.0f * kBins / rate));
            // The floor avoids the logarithm of zero; -80 dB maps to level 0, -45 to 0.5 and -10
            // to 1.
            const float db = 20.0f * std::log10(std::max(bins[bin], 1e-6f));
            const float level = std::clamp((db + 80.0f) / 70.0f, 0.0f, 1.0f);
            uint8_t* p = image.At(x, kWave + y);
            p[0] = static_cast<uint8_t>(255.0f * std::min(1.0f, level * 1.6f));
            p[1] = static_cast<uint8_t>(255.0f * std::clamp(level * 1.6f - 0.6f, 0.0f, 1.0f));
            p[2] = static_cast<uint8_t>(255.0f * std::clamp(level * 2.0f - 1.2f, 0.0f, 1.0f) +
                                        60.0f * (1.0f - level));
            p[3] = 255;
        }
        // Maps -1..1 to rows 0..59. Both extremes start from zero, so silence still draws a line
        // at row 29.
        const int from = static_cast<int>((low * 0.5f + 0.5f) * (kWave - 1));
        const int to = static_cast<int>((high * 0.5f + 0.5f) * (kWave - 1));
        for (int y = 0; y < kWave; ++y) {
            uint8_t* p = image.At(x, y);
            const bool on = y >= from && y <= to;
            p[0] = p[1] = on ? 200 : 20;
            p[2] = on ? 255 : 20;
            p[3] = 255;
        }
    }
    return engine::WritePngFile(file, image);
}

}  // namespace synth
