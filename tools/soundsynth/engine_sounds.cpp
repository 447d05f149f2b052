#include "tools/soundsynth/engine_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace synth {
namespace {

constexpr int kRate = kEngineRate;
constexpr float kRateF = static_cast<float>(kEngineRate);

// What tells one bike's engine from another's.
struct Character {
    int cylinders;
    float topRpm;      // the engine's top speed the loops are made against
    float body;        // exhaust resonance at idle, Hz
    float brightness;  // on-load filter opening at the top, Hz
    float grit;        // saturation drive on load
    bool bigBang;      // a twin's uneven firing (270 degrees)
    uint32_t seed;
};

// Bikes 1 .. 9: singles and twins for the cheap ones, a triple and fours for the fast ones.
constexpr Character kCharacters[9] = {{1, 9000.0f, 85.0f, 2600.0f, 1.6f, false, 11},
                                      {2, 9500.0f, 95.0f, 3000.0f, 1.5f, false, 12},
                                      {2, 9000.0f, 80.0f, 2700.0f, 1.9f, true, 13},
                                      {4, 12000.0f, 120.0f, 4200.0f, 1.3f, false, 14},
                                      {3, 11000.0f, 110.0f, 3800.0f, 1.5f, false, 15},
                                      {4, 13000.0f, 125.0f, 4600.0f, 1.4f, false, 16},
                                      {2, 10000.0f, 90.0f, 3400.0f, 1.8f, true, 17},
                                      {4, 14000.0f, 130.0f, 5000.0f, 1.4f, false, 18},
                                      {4, 15000.0f, 140.0f, 5400.0f, 1.5f, false, 19}};

// Shares of the top speed the loops are made at; the game's pitch curves take them from the
// set's description.
constexpr float kIdleShare = 0.1f;
constexpr float kLowShare = 0.3f;
constexpr float kMediumShare = 0.55f;
constexpr float kHighShare = 0.85f;

// Where in the four-stroke cycle (0 .. 1 over two turns) cylinder `c` fires.
float FiringOffset(const Character& ch, int c) {
    if (ch.bigBang && ch.cylinders == 2) return c == 0 ? 0.0f : 0.375f;
    return static_cast<float>(c) / static_cast<float>(ch.cylinders);
}

// One firing as the exhaust lets it out: a ringing thump and a puff of noise, `t` seconds in.
float Pulse(float t, float body, float ring, float puff, float noiseSample) {
    if (t < 0.0f) return 0.0f;
    const float attack = std::min(t / 0.0008f, 1.0f);
    const float thump = std::sin(2.0f * kPi * body * t) +
                        0.55f * std::sin(2.0f * kPi * body * 2.07f * t + 0.4f) +
                        0.25f * std::sin(2.0f * kPi * body * 3.3f * t + 1.1f);
    return attack *
           (std::exp(-t / ring) * thump + puff * std::exp(-t / (ring * 0.5f)) * noiseSample);
}

// Adds a pulse starting at fractional sample `start`, wrapping round the loop's end.
void AddPulse(Signal& loop, double start, float gain, float body, float ring, float puff,
              Noise& noise, bool wrap) {
    const int n = std::min(static_cast<int>(loop.size()), static_cast<int>(6.0f * ring * kRateF));
    const auto first = static_cast<int64_t>(std::ceil(start));
    const auto size = static_cast<int64_t>(loop.size());
    for (int i = 0; i < n; ++i) {
        int64_t at = first + i;
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        const float t = static_cast<float>(static_cast<double>(first + i) - start) / kRateF;
        loop[static_cast<size_t>(at)] += gain * Pulse(t, body, ring, puff, noise.Next());
    }
}

// Runs a low-pass round the loop twice so its state at the start is the state at the end.
void LowPassLoop(Signal& loop, float cutoff, float resonance) {
    Filter low(Filter::Mode::LowPass, kRate);
    for (float s : loop) low.Process(s, cutoff, resonance);
    for (float& s : loop) s = low.Process(s, cutoff, resonance);
}

// Filtered noise that loops without a seam: the head is faded over the tail's continuation.
Signal LoopNoise(size_t length, uint32_t seed, Filter::Mode mode, float cutoff, float resonance) {
    const size_t fade = std::min<size_t>(length / 4, 441);
    Noise noise(seed);
    Filter filter(mode, kRate);
    Signal raw(length + fade);
    for (float& s : raw) s = filter.Process(noise.Next(), cutoff, resonance);
    Signal out(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(length));
    for (size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        out[i] = out[i] * w + raw[length + i] * (1.0f - w);
    }
    return out;
}

void Normalise(Signal& signal, float peak) {
    const float p = Peak(signal);
    if (p > 0.0f) Scale(signal, peak / p);
}

float Saturate(float x, float drive) {
    return std::tanh(drive * x) / std::tanh(drive);
}

struct LoopShape {
    float share = 0.3f;  // of the top speed
    bool onLoad = true;
    bool limiter = false;  // cut in short bursts, as at the rev limiter
};

// A looping run of the engine held at one speed, a whole number of cycles long (about half a
// second), so it repeats without a seam at any pitch.
Signal EngineLoop(const Character& ch, const LoopShape& shape, uint32_t seed) {
    const float rpm = shape.share * ch.topRpm;
    const float cycleHz = rpm / 120.0f;  // one four-stroke cycle is two turns
    const int cycles = std::max(1, static_cast<int>(std::lround(0.5f * cycleHz)));
    const double cycleSamples = static_cast<double>(kRateF) / cycleHz;
    Signal loop(static_cast<size_t>(std::lround(cycles * cycleSamples)));
    Noise noise(seed);
    Noise jitter(seed * 7919u + 1u);

    // Faster engines ring shorter and higher; off load the pulses are weak and uneven.
    const float body = ch.body * (1.0f + 0.9f * shape.share);
    const float period = 1.0f / (cycleHz * static_cast<float>(ch.cylinders));
    const float ring = std::clamp(0.55f * period, 0.0015f, 0.012f);
    const float puff = shape.onLoad ? 0.35f : 0.6f;
    const int gates = std::max(1, static_cast<int>(std::lround(loop.size() / (0.075 * kRateF))));
    const double gateLength = static_cast<double>(loop.size()) / gates;
    for (int k = 0; k < cycles; ++k) {
        for (int c = 0; c < ch.cylinders; ++c) {
            const double start =
                (k + FiringOffset(ch, c)) * cycleSamples + jitter.Next() * 0.04 * period * kRateF;
            float gain = 1.0f + 0.12f * jitter.Next();
            if (!shape.onLoad) {
                gain = 0.45f + 0.3f * jitter.Next();
                if (jitter.Unit() < 0.12f) gain *= 0.15f;  // a lean miss
            }
            if (shape.limiter && std::fmod(start, gateLength) > 0.62 * gateLength) gain *= 0.05f;
            AddPulse(loop, start < 0.0 ? start + loop.size() : start, gain, body, ring, puff, noise,
                     true);
        }
    }
    const float cutoff = shape.onLoad ? 700.0f + ch.brightness * shape.share
                                      : 450.0f + 0.45f * ch.brightness * shape.share;
    LowPassLoop(loop, cutoff, 0.8f);
    if (shape.onLoad)
        for (float& s : loop) s = Saturate(s * 0.6f, ch.grit);
    // Valve train and intake hiss, a little louder as the engine turns faster.
    const Signal hiss = LoopNoise(loop.size(), seed + 3u, Filter::Mode::BandPass,
                                  1800.0f + 2500.0f * shape.share, 0.9f);
    const float hissGain = (shape.onLoad ? 0.05f : 0.035f) * (0.4f + shape.share) * Peak(loop);
    for (size_t i = 0; i < loop.size(); ++i) loop[i] += hissGain * hiss[i];
    Normalise(loop, shape.onLoad ? 0.8f : 0.55f);
    return loop;
}

// The starter's whine, the catch, a blip of the throttle and the settle to idle.
Signal StartUp(const Character& ch, uint32_t seed) {
    const float length = 1.7f;
    Signal out(static_cast<size_t>(Samples(length, kRate)));
    Noise noise(seed);
    Noise jitter(seed + 5u);
    Oscillator whine(Oscillator::Shape::Saw, kRate);
    Filter whineLow(Filter::Mode::LowPass, kRate);
    const float crankEnd = 0.45f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRateF;
        if (t < crankEnd + 0.05f) {
            const float fade = std::clamp((crankEnd + 0.05f - t) / 0.05f, 0.0f, 1.0f);
            const float chug = 0.6f + 0.4f * std::sin(2.0f * kPi * 11.0f * t);
            const float hz = 170.0f + 120.0f * std::min(t / crankEnd, 1.0f);
            out[i] += 0.25f * fade * chug * whineLow.Process(whine.Next(hz), 1400.0f);
        }
    }
    // Speed share over time after the catch: up to 0.45, back down to idle.
    const auto share = [&](float t) {
        const float s = t - crankEnd;
        if (s < 0.0f) return 0.0f;
        if (s < 0.18f) return 0.06f + (0.45f - 0.06f) * (s / 0.18f);
        return kIdleShare + (0.45f - kIdleShare) * std::exp(-(s - 0.18f) / 0.22f);
    };
    double phase = 0.0;  // in cycles
    int next = 0;        // firing count
    for (size_t i = static_cast<size_t>(crankEnd * kRateF); i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRateF;
        const float sh = share(t);
        const float cycleHz = sh * ch.topRpm / 120.0f;
        phase += cycleHz / kRateF;
        const int cycle = next / ch.cylinders;
        const int cyl = next % ch.cylinders;
        if (phase >= cycle + FiringOffset(ch, cyl)) {
            const float period = 1.0f / std::max(cycleHz * ch.cylinders, 1.0f);
            const float ring = std::clamp(0.55f * period, 0.0015f, 0.012f);
            const float gain = (0.6f + 0.8f * sh) * (1.0f + 0.1f * jitter.Next());
            AddPulse(out, static_cast<double>(i), gain, ch.body * (1.0f + 0.9f * sh), ring, 0.4f,
                     noise, false);
            ++next;
        }
    }
    Filter low(Filter::Mode::LowPass, kRate);
    for (size_t i = static_cast<size_t>(crankEnd * kRateF); i < out.size(); ++i)
        out[i] = Saturate(low.Process(out[i], 900.0f + 0.6f * ch.brightness, 0.8f) * 0.6f, ch.grit);
    FadeEdges(out, kRate, 0.005f, 0.25f);
    Normalise(out, 0.5f);
    return out;
}

// A crackle in the exhaust off the throttle.
Signal Crackle(uint32_t seed, float body) {
    Signal out(static_cast<size_t>(Samples(0.05f, kRate)));
    Noise noise(seed);
    Filter high(Filter::Mode::HighPass, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRateF;
        out[i] = Decay(t, 0.006f, 0.0005f) *
                 (high.Process(noise.Next(), 900.0f) + 0.7f * std::sin(2.0f * kPi * body * t));
    }
    FadeEdges(out, kRate, 0.0005f, 0.01f);
    Normalise(out, 0.7f);
    return out;
}

// The nitro's rush: a roaring band of noise over a low rumble, looping.
Signal BoostRush(uint32_t seed) {
    const size_t length = static_cast<size_t>(kRate);
    const Signal roar = LoopNoise(length, seed, Filter::Mode::BandPass, 1300.0f, 0.7f);
    const Signal rumble = LoopNoise(length, seed + 1u, Filter::Mode::LowPass, 160.0f, 0.9f);
    Signal out(length);
    for (size_t i = 0; i < length; ++i) out[i] = roar[i] + 2.5f * rumble[i];
    Normalise(out, 0.3f);
    return out;
}

// A tyre sliding: a narrow squeal that wavers; a second holds whole cycles of tone and
// waver, so it loops without a seam.
Signal TyreSqueal(uint32_t seed) {
    const size_t length = static_cast<size_t>(kRate);
    const Signal grit = LoopNoise(length, seed, Filter::Mode::BandPass, 2400.0f, 4.0f);
    Signal out(length);
    double phase = 0.0;
    for (size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kRateF;
        const float hz = 1750.0f + 60.0f * std::sin(2.0f * kPi * 6.0f * t);
        phase += hz / kRateF;
        out[i] = 0.5f * static_cast<float>(std::sin(2.0 * kPi * phase)) + 0.8f * grit[i];
    }
    Normalise(out, 0.22f);
    return out;
}

std::string Description(const Character& ch) {
    char text[256];
    std::snprintf(
        text, sizeof text,
        "{\n  \"cylinders\": %d,\n  \"topRpm\": %.0f,\n  \"idle\": %.2f,\n  \"low\": %.2f,\n"
        "  \"medium\": %.2f,\n  \"high\": %.2f\n}\n",
        ch.cylinders, ch.topRpm, kIdleShare, kLowShare, kMediumShare, kHighShare);
    return text;
}

}  // namespace

std::vector<EngineSet> MakeEngineSets() {
    std::vector<EngineSet> sets;
    for (int b = 0; b < 9; ++b) {
        const Character& ch = kCharacters[b];
        const std::string folder = "EngineSounds/bike" + std::to_string(b + 1) + "/";
        EngineSet set;
        const uint32_t s = ch.seed * 100u;
        const auto add = [&](const char* name, Signal samples) {
            set.clips.push_back({folder + name, std::move(samples)});
        };
        add("idle", EngineLoop(ch, {kIdleShare, true, false}, s + 1));
        add("lowOn", EngineLoop(ch, {kLowShare, true, false}, s + 2));
        add("lowOff", EngineLoop(ch, {kLowShare, false, false}, s + 3));
        add("medOn", EngineLoop(ch, {kMediumShare, true, false}, s + 4));
        add("medOff", EngineLoop(ch, {kMediumShare, false, false}, s + 5));
        add("highOn", EngineLoop(ch, {kHighShare, true, false}, s + 6));
        add("highOff", EngineLoop(ch, {kHighShare, false, false}, s + 7));
        add("limiter", EngineLoop(ch, {1.0f, true, true}, s + 8));
        add("startup", StartUp(ch, s + 9));
        add("valve1", Crackle(s + 10, ch.body * 2.0f));
        add("valve2", Crackle(s + 11, ch.body * 2.6f));
        set.description = Description(ch);
        set.descriptionPath = folder + "engine.json";
        sets.push_back(std::move(set));
    }
    EngineSet shared;
    Signal air = LoopNoise(static_cast<size_t>(kRate * 2), 77, Filter::Mode::LowPass, 900.0f, 0.6f);
    Normalise(air, 0.4f);
    shared.clips.push_back({"EngineSounds/wind", std::move(air)});
    shared.clips.push_back({"EngineSounds/boost", BoostRush(78)});
    shared.clips.push_back({"EngineSounds/skid", TyreSqueal(79)});
    sets.push_back(std::move(shared));
    return sets;
}

}  // namespace synth
