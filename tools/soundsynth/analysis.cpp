#include "tools/soundsynth/analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/spectrum.h"

namespace synth {
namespace {

float Decibels(float value) {
    return 20.0f * std::log10(std::max(value, 1e-9f));
}

// The clip's channels averaged.
std::vector<float> Mono(const engine::AudioClip& clip) {
    std::vector<float> mono(static_cast<size_t>(clip.samples()));
    for (int i = 0; i < clip.samples(); ++i) {
        float sum = 0.0f;
        for (int c = 0; c < clip.channels(); ++c) sum += clip.Sample(i, c);
        mono[static_cast<size_t>(i)] = sum / static_cast<float>(clip.channels());
    }
    return mono;
}

}  // namespace

ClipReport Analyse(const engine::AudioClip& clip) {
    ClipReport report;
    report.seconds = clip.length();
    double energy = 0.0;
    for (float sample : clip.data()) {
        report.peak = std::max(report.peak, std::fabs(sample));
        energy += static_cast<double>(sample) * sample;
    }
    report.rmsDecibels = Decibels(static_cast<float>(std::sqrt(energy / clip.data().size())));

    const std::vector<float> mono = Mono(clip);
    const size_t window = static_cast<size_t>(clip.frequency() / 50);
    float quiet = 0.0f;
    for (size_t at = 0; at + window <= mono.size(); at += window) {
        double sum = 0.0;
        for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(mono[i]) * mono[i];
        const bool silent = Decibels(static_cast<float>(std::sqrt(sum / window))) < -50.0f;
        quiet = silent ? quiet + 0.02f : 0.0f;
        report.longestQuiet = std::max(report.longestQuiet, quiet);
    }

    constexpr size_t kBins = 1024;
    std::vector<float> bins(kBins);
    double bandEnergy[4] = {};
    for (size_t at = 0; at + 2 * kBins <= mono.size(); at += 2 * kBins) {
        engine::ComputeSpectrum(std::span(mono).subspan(at, 2 * kBins), bins,
                                engine::FFTWindow::BlackmanHarris);
        for (size_t k = 0; k < kBins; ++k) {
            const float hz = static_cast<float>(k) * clip.frequency() / (2.0f * kBins);
            const int band = hz < 150.0f ? 0 : hz < 1000.0f ? 1 : hz < 4000.0f ? 2 : 3;
            bandEnergy[band] += static_cast<double>(bins[k]) * bins[k];
        }
    }
    const double total = bandEnergy[0] + bandEnergy[1] + bandEnergy[2] + bandEnergy[3];
    for (int b = 0; b < 4; ++b)
        report.bands[b] = total > 0.0 ? static_cast<float>(bandEnergy[b] / total) : 0.0f;

    std::vector<float> steps;
    for (int c = 0; c < clip.channels(); ++c)
        for (int i = 1; i < clip.samples(); ++i)
            steps.push_back(std::fabs(clip.Sample(i, c) - clip.Sample(i - 1, c)));
    if (!steps.empty()) {
        const size_t rank = steps.size() * 999 / 1000;
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(rank),
                         steps.end());
        float seam = 0.0f;
        for (int c = 0; c < clip.channels(); ++c)
            seam =
                std::max(seam, std::fabs(clip.Sample(0, c) - clip.Sample(clip.samples() - 1, c)));
        report.seamRatio = steps[rank] > 0.0f ? seam / steps[rank] : 0.0f;
    }
    return report;
}

std::string Describe(const std::string& path, const ClipReport& r) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%-28s %5.2f s  peak %6.2f dBFS  rms %6.1f dBFS  quiet %4.2f s  "
                  "bands %3.0f/%3.0f/%3.0f/%3.0f %%  seam %.2f",
                  path.c_str(), r.seconds, Decibels(r.peak), r.rmsDecibels, r.longestQuiet,
                  100.0f * r.bands[0], 100.0f * r.bands[1], 100.0f * r.bands[2],
                  100.0f * r.bands[3], r.seamRatio);
    return line;
}

}  // namespace synth
