/*
 * Measures a sound clip and prints the result as one line of text, so that sounds can be compared
 * by numbers. Analyse fills a ClipReport with level, longest quiet stretch, energy in four
 * frequency bands and how well the end joins the start, and asks FindBeat for a tempo when the
 * clip is long enough. Level and seam are taken from the original channels, while quiet, bands and
 * beat use their average. Describe only formats the report.
 */
#include "tools/soundsynth/analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/spectrum.h"

namespace synth {
namespace {

float Decibels(float value) {
    // The floor keeps the logarithm finite: pure silence reads as -180 dB.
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

// Autocorrelation of the onset strength (rises of the 10 ms energy envelope) of the low end,
// where the kick and bass carry the beat.
void FindBeat(const std::vector<float>& full, int rate, ClipReport& report) {
    std::vector<float> mono(full.size());
    // A one-pole low-pass at about 150 Hz. At 44100 samples a second the factor is about 0.021, so
    // `low` follows slow swings and barely reacts to fast ones.
    const float smoothing =
        1.0f - std::exp(-2.0f * 3.14159265f * 150.0f / static_cast<float>(rate));
    float low = 0.0f;
    for (size_t i = 0; i < full.size(); ++i) mono[i] = low += smoothing * (full[i] - low);
    // 10 ms of samples, 441 at 44100. The rate must be at least 100, or the hop is 0 and the loop
    // below never moves on.
    const size_t hop = static_cast<size_t>(rate / 100);
    std::vector<float> envelope;
    for (size_t at = 0; at + hop <= mono.size(); at += hop) {
        double sum = 0.0;
        for (size_t i = at; i < at + hop; ++i) sum += static_cast<double>(mono[i]) * mono[i];
        envelope.push_back(static_cast<float>(std::sqrt(sum / hop)));
    }
    std::vector<float> onsets(envelope.size(), 0.0f);
    for (size_t i = 1; i < envelope.size(); ++i)
        onsets[i] = std::max(0.0f, envelope[i] - envelope[i - 1]);
    // The onsets' match with themselves, used to scale the sums below. It is zero when the level
    // never rises, and then no beat is reported.
    double zero = 0.0;
    for (float o : onsets) zero += static_cast<double>(o) * o;
    if (zero <= 0.0) return;
    // Lags of whole beats, in 10 ms hops (the loop wraps, so the sum runs round it).
    for (int lag = 33; lag <= 75; ++lag) {
        // Lags of 33 to 75 hops cover about 182 down to 80 BPM; a beat at 120 BPM repeats after 50
        // hops.
        double sum = 0.0;
        for (size_t i = 0; i < onsets.size(); ++i)
            sum += static_cast<double>(onsets[i]) *
                   onsets[(i + static_cast<size_t>(lag)) % onsets.size()];
        const auto strength = static_cast<float>(sum / zero);
        // A strength of 1 would be a perfect repeat. On equal strengths the shorter lag, the
        // faster tempo, is kept.
        if (strength > report.beatStrength) {
            report.beatStrength = strength;
            report.beatBpm = 6000.0f / static_cast<float>(lag);
        }
    }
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
    // Windows of 20 ms, matching the 0.02 s added per silent one. A window at -50 dB or louder
    // restarts the count, and a last partial window is skipped.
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
    // Blocks of 2048 samples give 1024 bins up to half the sample rate. At 44100 a bin is about
    // 21.5 Hz wide, so bins 0 to 6 fall under 150 Hz and bin 7, at 150.7, opens the second band.
    for (size_t at = 0; at + 2 * kBins <= mono.size(); at += 2 * kBins) {
        engine::ComputeSpectrum(std::span(mono).subspan(at, 2 * kBins), bins,
                                engine::FFTWindow::BlackmanHarris);
        for (size_t k = 0; k < kBins; ++k) {
            const float hz = static_cast<float>(k) * clip.frequency() / (2.0f * kBins);
            const int band = hz < 150.0f ? 0 : hz < 1000.0f ? 1 : hz < 4000.0f ? 2 : 3;
            bandEnergy[band] += static_cast<double>(bins[k]) * bins[k];
        }
    }
    // Turns the energies into shares that add up to 1. A silent clip, or one shorter than a block,
    // gets zeros.
    const double total = bandEnergy[0] + bandEnergy[1] + bandEnergy[2] + bandEnergy[3];
    for (int b = 0; b < 4; ++b)
        report.bands[b] = total > 0.0 ? static_cast<float>(bandEnergy[b] / total) : 0.0f;

    if (report.seconds >= 10.0f) FindBeat(mono, clip.frequency(), report);

    std::vector<float> steps;
    for (int c = 0; c < clip.channels(); ++c)
        for (int i = 1; i < clip.samples(); ++i)
            steps.push_back(std::fabs(clip.Sample(i, c) - clip.Sample(i - 1, c)));
    if (!steps.empty()) {
        // The step that 99.9% of the steps don't exceed, so a few sharp clicks don't set the
        // scale. nth_element puts just this rank in place, which is cheaper than a full sort.
        const size_t rank = steps.size() * 999 / 1000;
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(rank),
                         steps.end());
        float seam = 0.0f;
        for (int c = 0; c < clip.channels(); ++c)
            seam =
                std::max(seam, std::fabs(clip.Sample(0, c) - clip.Sample(clip.samples() - 1, c)));
        // Compares the jump from the last sample back to the first with that step: around 1 or
        // less, the loop point is no rougher than the sound itself.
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
    // The beat is appended separately, so it survives even when a long path fills the buffer and
    // snprintf cuts the line short.
    std::string text = line;
    if (r.beatBpm > 0.0f) {
        std::snprintf(line, sizeof line, "  beat %.0f BPM (%.2f)", r.beatBpm, r.beatStrength);
        text += line;
    }
    return text;
}

}  // namespace synth
