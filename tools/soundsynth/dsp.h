#pragma once

#include <cstdint>
#include <vector>

// The building blocks of the sound synthesiser: oscillators, envelopes, filters and noise on
// plain float signals. Everything is deterministic: noise comes from a seeded generator.
namespace synth {

constexpr float kPi = 3.14159265358979f;

using Signal = std::vector<float>;

float MidiToHz(float note);
int Samples(float seconds, int rate);

// Band-limited oscillators (polyBLEP edges), phase in cycles.
class Oscillator {
public:
    enum class Shape { Sine, Triangle, Saw, Square };
    Oscillator(Shape shape, int rate, float phase = 0.0f)
        : shape_(shape), rate_(static_cast<float>(rate)), phase_(phase) {}
    float Next(float hz, float pulseWidth = 0.5f);

private:
    Shape shape_;
    float rate_;
    float phase_;
};

// Attack, decay to sustain while held, release after `hold` seconds; the value at time t.
struct Adsr {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
    float At(float t, float hold) const;
    float Length(float hold) const { return hold + release; }
};

// A smooth exponential fall from 1 with the given time constant, after a short linear attack.
float Decay(float t, float timeConstant, float attack = 0.001f);

// State-variable filter (topology-preserving form): stable while the cutoff sweeps.
class Filter {
public:
    enum class Mode { LowPass, HighPass, BandPass };
    Filter(Mode mode, int rate) : mode_(mode), rate_(static_cast<float>(rate)) {}
    float Process(float input, float cutoffHz, float resonance = 0.7f);

private:
    Mode mode_;
    float rate_;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// xorshift noise in [-1, 1].
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next();
    // Uniform in [0, 1).
    float Unit();

private:
    uint32_t state_;
};

// Adds `source` into `into` at `start`, wrapping round the end so a loop's tails reach its
// beginning.
void AddWrapped(Signal& into, const Signal& source, int64_t start, float gain = 1.0f);
// Adds `source` at `start`, cutting what falls past the end.
void AddAt(Signal& into, const Signal& source, int64_t start, float gain = 1.0f);

float Peak(const Signal& signal);
void Scale(Signal& signal, float gain);
// Fades the first and last `seconds` to silence (for one-shots).
void FadeEdges(Signal& signal, int rate, float in, float out);

}  // namespace synth
