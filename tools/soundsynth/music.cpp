#include "tools/soundsynth/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "tools/soundsynth/instruments.h"

namespace synth {
namespace {

using Chord = std::vector<float>;  // MIDI notes, lowest first

// A loop being written: 16th-note steps on a fixed grid, every note wrapped round the end.
class Arrangement {
public:
    Arrangement(float bpm, int bars, int rate)
        : rate_(rate),
          stepSamples_(static_cast<double>(rate) * 60.0 / bpm / 4.0),
          length_(static_cast<size_t>(std::llround(stepSamples_ * 16.0 * bars))),
          left_(length_, 0.0f),
          right_(length_, 0.0f),
          sendLeft_(length_, 0.0f),
          sendRight_(length_, 0.0f),
          duck_(length_, 1.0f) {}

    int rate() const { return rate_; }
    float StepSeconds() const { return static_cast<float>(stepSamples_ / rate_); }
    int64_t At(float step) const { return std::llround(step * stepSamples_); }

    // pan -1 left .. 1 right (equal power); `send` goes to the echo as well.
    void Add(const Signal& sound, float step, float gain, float pan = 0.0f, float send = 0.0f,
             bool ducked = false) {
        const float angle = (pan + 1.0f) * kPi * 0.25f;
        const float l = gain * std::cos(angle) * 1.4142f;
        const float r = gain * std::sin(angle) * 1.4142f;
        AddWrapped(ducked ? duckedLeft() : left_, sound, At(step), l);
        AddWrapped(ducked ? duckedRight() : right_, sound, At(step), r);
        if (send > 0.0f) {
            AddWrapped(sendLeft_, sound, At(step), l * send);
            AddWrapped(sendRight_, sound, At(step), r * send);
        }
    }
    // Two renders of one note, one per side (for width).
    void AddWide(const Signal& leftSound, const Signal& rightSound, float step, float gain,
                 bool ducked) {
        AddWrapped(ducked ? duckedLeft() : left_, leftSound, At(step), gain);
        AddWrapped(ducked ? duckedRight() : right_, rightSound, At(step), gain);
    }
    // Pulls the ducked layer down after each kick, as a compressor keyed by the kick would.
    void DuckAt(float step, float depth) {
        const int64_t start = At(step);
        const int64_t span = static_cast<int64_t>(0.35f * static_cast<float>(rate_));
        for (int64_t i = 0; i < span; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate_);
            const float gain = 1.0f - depth * std::exp(-t / 0.09f);
            float& slot = duck_[static_cast<size_t>((start + i) % static_cast<int64_t>(length_))];
            slot = std::min(slot, gain);
        }
    }

    // Mixes the layers, runs the echo round the loop until it settles, and masters.
    StereoLoop Finish(float echoSteps, float feedback) {
        const size_t delay = static_cast<size_t>(std::llround(echoSteps * stepSamples_));
        std::vector<float> lineLeft(delay, 0.0f), lineRight(delay, 0.0f);
        size_t at = 0;
        StereoLoop loop{left_, right_, rate_};
        for (size_t i = 0; i < length_ && !duckedLeft_.empty(); ++i) {
            loop.left[i] += duckedLeft_[i] * duck_[i];
            loop.right[i] += duckedRight_[i] * duck_[i];
        }
        // Ping-pong echo, run over the loop three times so its tail wraps in.
        for (int pass = 0; pass < 3; ++pass) {
            for (size_t i = 0; i < length_; ++i) {
                const float outLeft = lineLeft[at], outRight = lineRight[at];
                lineLeft[at] = sendLeft_[i] + outRight * feedback;
                lineRight[at] = sendRight_[i] * 0.3f + outLeft * feedback;
                at = (at + 1) % delay;
                if (pass == 2) {
                    loop.left[i] += outLeft * 0.5f;
                    loop.right[i] += outRight * 0.5f;
                }
            }
        }
        // Gentle saturation, then -2 dB of headroom for the encoder.
        float peak = 0.0f;
        for (size_t i = 0; i < length_; ++i) {
            loop.left[i] = std::tanh(loop.left[i] * 0.9f);
            loop.right[i] = std::tanh(loop.right[i] * 0.9f);
            peak = std::max({peak, std::fabs(loop.left[i]), std::fabs(loop.right[i])});
        }
        const float gain = peak > 0.0f ? 0.8f / peak : 1.0f;
        Scale(loop.left, gain);
        Scale(loop.right, gain);
        return loop;
    }

private:
    Signal& duckedLeft() { return EnsureDucked(duckedLeft_); }
    Signal& duckedRight() { return EnsureDucked(duckedRight_); }
    Signal& EnsureDucked(Signal& layer) {
        if (layer.empty()) layer.assign(length_, 0.0f);
        return layer;
    }

    int rate_;
    double stepSamples_;
    size_t length_;
    Signal left_, right_, sendLeft_, sendRight_, duck_;
    Signal duckedLeft_, duckedRight_;
};

// Off-beat 8ths pushed late by `swing` of a 16th, for a laid-back shuffle.
float Swung(int step, float swing) {
    return static_cast<float>(step) + (step % 4 == 2 ? swing : 0.0f);
}

// ---- Garage: calm, warm, laid back ------------------------------------------------------

struct GarageStyle {
    float bpm;
    int bars;
    std::vector<Chord> chords;  // one per bar, cycling
    std::vector<float> roots;
    std::vector<float> scale;  // melody notes
    bool halfTime;             // kick on 1 and 3 only, clap on 3
    uint32_t seed;
};

StereoLoop MakeGarage(const GarageStyle& style) {
    Arrangement song(style.bpm, style.bars, kMusicRate);
    const int rate = song.rate();
    const float step = song.StepSeconds();
    const Signal kick = Kick(rate, 0.55f, 0.16f);
    uint32_t seed = style.seed;
    for (int bar = 0; bar < style.bars; ++bar) {
        const float base = static_cast<float>(bar * 16);
        const Chord& chord = style.chords[bar % style.chords.size()];
        const float root = style.roots[bar % style.roots.size()];
        const bool intro = bar < 4;
        const bool melody = bar >= 8;
        // Drums: soft, swung hats; the first four bars keep only hats and rim.
        if (!intro) {
            // Boom-bap: kicks on 1 and 3 with a ghost on the "and" of 3; half time drops beat 3.
            const std::vector<int> kicks =
                style.halfTime ? std::vector<int>{0, 10} : std::vector<int>{0, 8, 10};
            for (int k : kicks) song.Add(kick, base + k, k == 10 && !style.halfTime ? 0.4f : 0.75f);
            const std::vector<int> claps =
                style.halfTime ? std::vector<int>{8} : std::vector<int>{4, 12};
            for (int c : claps) song.Add(Clap(rate, ++seed), base + c, 0.32f, 0.1f, 0.25f);
        }
        for (int h = 0; h < 16; h += 2) {
            const float accent = (h % 4 == 0) ? 0.2f : 0.13f;
            song.Add(HiHat(rate, false, ++seed), base + Swung(h, 0.33f), accent, 0.35f);
        }
        if (bar % 2 == 1) song.Add(HiHat(rate, true, ++seed), base + 14, 0.06f, -0.3f);

        // Bass: root held, a pickup to the fifth and the octave.
        song.Add(Bass(rate, root, step * 6.0f, false), base, 0.42f);
        song.Add(Bass(rate, root + 7.0f, step * 2.0f, false), base + 8, 0.38f);
        song.Add(Bass(rate, root + 12.0f, step * 2.0f, false), base + 10, 0.3f);
        song.Add(Bass(rate, root, step * 3.0f, false), base + 13, 0.36f);

        // Chords: electric piano on 1 and a push on the "and" of 2; a pad in the second half.
        for (size_t n = 0; n < chord.size(); ++n) {
            const float pan =
                -0.4f + 0.8f * static_cast<float>(n) / static_cast<float>(chord.size() - 1);
            const float spread = static_cast<float>(n) * 0.12f;  // a gently rolled chord
            song.Add(ElectricPiano(rate, chord[n], step * 5.5f), base + spread, 0.16f, pan, 0.2f);
            song.Add(ElectricPiano(rate, chord[n], step * 7.0f), base + 6 + spread, 0.12f, pan,
                     0.2f);
            if (bar >= 12 || (style.halfTime && bar >= 4)) {
                const Signal left = Pad(rate, chord[n], step * 15.0f, 9.0f, ++seed);
                const Signal right = Pad(rate, chord[n], step * 15.0f, 13.0f, ++seed);
                song.AddWide(left, right, base, 0.05f, false);
            }
        }
        // Melody: a small pentatonic phrase of two bars, answered an octave down.
        if (melody) {
            static constexpr std::array<std::array<int, 3>, 6> kPhrase = {
                {{0, 3, 4}, {3, 3, 3}, {6, 2, 2}, {10, 4, 1}, {16, 6, 2}, {24, 6, 0}}};
            const bool second = bar % 2 == 1;
            for (const auto& [at, length, degree] : kPhrase) {
                const int local = at - (second ? 16 : 0);
                if (local < 0 || local >= 16) continue;
                const float octave = (bar >= 12) ? 0.0f : 12.0f;
                const float note = style.scale[static_cast<size_t>(degree)] + octave;
                song.Add(Pluck(rate, note, step * static_cast<float>(length), 0.5f), base + local,
                         0.13f, 0.2f, 0.45f);
            }
        }
    }
    return song.Finish(3.0f, 0.38f);
}

// ---- Race: driving, four on the floor -----------------------------------------------------

struct RaceStyle {
    float bpm;
    int bars;
    std::vector<Chord> chords;
    std::vector<float> roots;
    uint32_t seed;
};

StereoLoop MakeRace(const RaceStyle& style) {
    Arrangement song(style.bpm, style.bars, kMusicRate);
    const int rate = song.rate();
    const float step = song.StepSeconds();
    const Signal kick = Kick(rate, 1.0f, 0.13f);
    uint32_t seed = style.seed;
    for (int bar = 0; bar < style.bars; ++bar) {
        const float base = static_cast<float>(bar * 16);
        const Chord& chord = style.chords[bar % style.chords.size()];
        const float root = style.roots[bar % style.roots.size()];
        const int section = bar / 8;  // 0 drums, bass, pads; 1 adds the arpeggio; 2 the lead
        const bool fill = bar % 8 == 7;

        if (bar % 8 == 0) song.Add(Crash(rate, ++seed), base, 0.22f, -0.2f);
        for (int k = 0; k < 16; k += 4) {
            song.Add(kick, base + k, 1.0f);
            song.DuckAt(base + k, 0.55f);
        }
        for (int s : {4, 12}) song.Add(Snare(rate, 1.0f, ++seed), base + s, 0.5f, 0.05f, 0.15f);
        if (fill)
            for (int s : {13, 14, 15}) song.Add(Snare(rate, 0.6f, ++seed), base + s, 0.3f, 0.05f);
        for (int h = 0; h < 16; ++h) {
            if (h % 4 == 2) {
                song.Add(HiHat(rate, true, ++seed), base + h, 0.1f, 0.3f);
            } else {
                song.Add(HiHat(rate, false, ++seed), base + h, h % 2 == 0 ? 0.14f : 0.08f, 0.3f);
            }
        }

        // Rolling bass: 8ths of root and octave, with a push into the next bar.
        static constexpr std::array<int, 8> kOctaves = {0, 0, 12, 0, 0, 12, 0, 12};
        for (int e = 0; e < 8; ++e) {
            const float note = root + static_cast<float>(kOctaves[static_cast<size_t>(e)]);
            song.Add(Bass(rate, note, step * 1.6f, true), base + e * 2, 0.42f, 0.0f, 0.0f, true);
        }

        // Pads under everything, breathing with the kick; off-beat stabs from the second half.
        for (size_t n = 0; n < chord.size(); ++n) {
            const Signal left = Pad(rate, chord[n], step * 15.5f, 10.0f, ++seed);
            const Signal right = Pad(rate, chord[n], step * 15.5f, 14.0f, ++seed);
            song.AddWide(left, right, base, 0.075f, true);
            if (section >= 1)
                for (int s : {2, 6, 10, 14})
                    song.Add(Stab(rate, chord[n] + 12.0f, step * 0.8f, ++seed), base + s, 0.06f,
                             n % 2 ? 0.35f : -0.35f, 0.2f, true);
        }
        // Sixteenth arpeggio over the chord, an octave up.
        if (section >= 1) {
            for (int s = 0; s < 16; ++s) {
                const size_t tone = static_cast<size_t>(s) % chord.size();
                const float octave = (s / static_cast<int>(chord.size())) % 2 ? 24.0f : 12.0f;
                const float brightness = 0.35f + 0.5f * static_cast<float>(bar % 8) / 7.0f;
                song.Add(Pluck(rate, chord[tone] + octave, step * 0.7f, brightness), base + s,
                         0.075f, s % 2 ? 0.25f : -0.25f, 0.35f);
            }
        }
        // The lead: one riff over two bars, following the chord tones.
        if (section >= 2) {
            static constexpr std::array<std::array<int, 3>, 7> kRiff = {
                {{0, 3, 2}, {3, 3, 1}, {6, 2, 0}, {8, 6, 2}, {16, 2, 1}, {18, 4, 2}, {24, 8, 0}}};
            const bool second = bar % 2 == 1;
            for (const auto& [at, length, tone] : kRiff) {
                const int local = at - (second ? 16 : 0);
                if (local < 0 || local >= 16) continue;
                const float note = chord[static_cast<size_t>(tone) % chord.size()] + 12.0f;
                song.Add(Lead(rate, note, step * static_cast<float>(length) * 0.9f), base + local,
                         0.1f, 0.0f, 0.3f);
            }
        }
    }
    return song.Finish(3.0f, 0.3f);
}

}  // namespace

std::vector<MusicTrack> MakeMusic() {
    std::vector<MusicTrack> tracks;
    // F major, descending sevenths.
    tracks.push_back(
        {"MusicTrack/GarageTrack_1",
         MakeGarage({92.0f,
                     16,
                     {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59}},
                     {41, 40, 38, 36},
                     {72, 74, 76, 79, 81},
                     false,
                     101})});
    // A minor, half time under a pad.
    tracks.push_back(
        {"MusicTrack/GarageTrack_2",
         MakeGarage({100.0f,
                     16,
                     {{57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 60, 64}, {55, 59, 62, 64}},
                     {45, 41, 48, 43},
                     {69, 72, 74, 76, 79},
                     true,
                     202})});
    // E minor, the classic climb.
    tracks.push_back({"MusicTrack/RaceTrack_1",
                      MakeRace({140.0f,
                                24,
                                {{64, 67, 71}, {60, 64, 67}, {62, 67, 71}, {62, 66, 69}},
                                {40, 36, 43, 38},
                                303})});
    // D minor, with a turn to A major at the end of each eight bars.
    tracks.push_back({"MusicTrack/RaceTrack_2", MakeRace({150.0f,
                                                          24,
                                                          {{62, 65, 69},
                                                           {62, 65, 70},
                                                           {60, 65, 69},
                                                           {60, 64, 67},
                                                           {62, 65, 69},
                                                           {62, 65, 70},
                                                           {60, 64, 67},
                                                           {61, 64, 69}},
                                                          {38, 34, 41, 36, 38, 34, 36, 33},
                                                          404})});
    return tracks;
}

}  // namespace synth
