/*
 * Supplies the sample-by-sample parts that the effects and instruments are built from. Oscillator,
 * Filter and Noise keep state between calls, so each voice needs its own object, called once per
 * sample in time order. The envelopes are pure functions of time and can be asked for any t. Whole
 * signals are then mixed, scaled and faded in place.
 */
#include "tools/soundsynth/dsp.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// The correction that removes the alias of a step at phase 0 (t in cycles, dt per sample).
float PolyBlep(float t, float dt) {
    // Just after the step: runs from -1 at t = 0 to 0 at t = dt. With dt = 0 neither branch is
    // taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

int Samples(float seconds, int rate) {
    return std::max(0, static_cast<int>(std::lround(seconds * static_cast<float>(rate))));
}

float Oscillator::Next(float hz, float pulseWidth) {
    // The upper limit keeps the pitch below half the sample rate; a negative hz holds the phase
    // still.
    const float dt = std::clamp(hz / rate_, 0.0f, 0.49f);
    float out = 0.0f;
    switch (shape_) {
        case Shape::Sine:
            out = std::sin(2.0f * kPi * phase_);
            break;
        case Shape::Triangle:
            out = 1.0f - 4.0f * std::fabs(phase_ - 0.5f);
            break;
        case Shape::Saw:
            // The saw drops by 2 where the phase wraps, so the correction is subtracted; a rising
            // edge adds it.
            out = 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt);
            break;
        case Shape::Square: {
            out = phase_ < pulseWidth ? 1.0f : -1.0f;
            out += PolyBlep(phase_, dt);
            // Moves the falling edge to phase 0, where PolyBlep expects a step: with a pulse width
            // of 0.3, phase 0.3 becomes 1.0 and wraps to 0.
            float shifted = phase_ + 1.0f - pulseWidth;
            shifted -= std::floor(shifted);
            out -= PolyBlep(shifted, dt);
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return out;
}

float Adsr::At(float t, float hold) const {
    if (t < 0.0f) return 0.0f;
    const auto held = [&](float time) {
        if (time < attack) return time / attack;
        const float d = time - attack;
        if (d < decay) return 1.0f + (sustain - 1.0f) * (d / decay);
        return sustain;
    };
    if (t < hold) return held(t);
    // The release starts from the level reached at `hold`, so a note let go in mid-attack does not
    // jump: attack 0.1 and hold 0.05 release from 0.5.
    const float from = held(hold);
    const float r = t - hold;
    return r >= release ? 0.0f : from * (1.0f - r / release);
}

float Decay(float t, float timeConstant, float attack) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / timeConstant);
}

float Filter::Process(float input, float cutoffHz, float resonance) {
    // The tangent below grows without bound towards half the sample rate, hence the upper limit.
    const float cutoff = std::clamp(cutoffHz, 10.0f, rate_ * 0.45f);
    const float g = std::tan(kPi * cutoff / rate_);
    const float k = 1.0f / std::max(resonance, 0.05f);
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = input - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
        case Mode::LowPass:
            return v2;
        case Mode::BandPass:
            return v1;
        case Mode::HighPass:
            return input - k * v1 - v2;
    }
    return v2;
}

float Noise::Next() {
    return Unit() * 2.0f - 1.0f;
}

float Noise::Unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void AddWrapped(Signal& into, const Signal& source, int64_t start, float gain) {
    const auto size = static_cast<int64_t>(into.size());
    if (size == 0) return;
    // The second modulo handles a negative start: -1 in a signal of 100 lands on 99.
    int64_t at = ((start % size) + size) % size;
    for (float sample : source) {
        into[static_cast<size_t>(at)] += sample * gain;
        if (++at == size) at = 0;
    }
}

void AddAt(Signal& into, const Signal& source, int64_t start, float gain) {
    for (size_t i = 0; i < source.size(); ++i) {
        const int64_t at = start + static_cast<int64_t>(i);
        if (at >= 0 && at < static_cast<int64_t>(into.size()))
            into[static_cast<size_t>(at)] += source[i] * gain;
    }
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal) peak = std::max(peak, std::fabs(sample));
    return peak;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

// Each fade is cut to the signal's length; in a short signal they overlap and multiply.
void FadeEdges(Signal& signal, int rate, float in, float out) {
    const size_t fadeIn = std::min(signal.size(), static_cast<size_t>(Samples(in, rate)));
    const size_t fadeOut = std::min(signal.size(), static_cast<size_t>(Samples(out, rate)));
    for (size_t i = 0; i < fadeIn; ++i)
        signal[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

}  // namespace synth
