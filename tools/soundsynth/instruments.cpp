/*
 * Renders single drum hits and notes as mono signals at the caller's sample rate. Each function
 * sizes its buffer, sets up its own oscillators, filters and noise, then runs one loop that mixes
 * the sources, filters them and applies an envelope. Drums have lengths of their own, while
 * pitched notes last for `seconds` plus the release of their Adsr. No state is shared between
 * calls, so the same arguments give the same samples. Peaks are not normalised, which leaves the
 * level to the caller.
 */
#include "tools/soundsynth/instruments.h"

#include <cmath>

namespace synth {
namespace {

using Shape = Oscillator::Shape;

// The six square partials of a classic metallic hat, mixed.
float Metal(Oscillator (&partials)[6], float scale) {
    // Frequencies in Hz at scale 1, with no simple ratio between most of them, hence the metallic
    // sound. Each call advances all six oscillators, so it must be made once per sample.
    static constexpr float kRatios[6] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
    float sum = 0.0f;
    for (int i = 0; i < 6; ++i) sum += partials[i].Next(kRatios[i] * scale);
    return sum / 6.0f;
}

}  // namespace

Signal Kick(int rate, float punch, float decay) {
    // Five time constants let the tone fall to about 0.7 % before the buffer ends: a decay of 0.2
    // gives 1 s.
    Signal out(static_cast<size_t>(Samples(decay * 5.0f, rate)));
    Oscillator body(Shape::Sine, rate);
    Noise click(7);
    Filter clickTone(Filter::Mode::LowPass, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // With a punch of 1 the pitch drops from 166 Hz towards 46 Hz; with 0 it stays at 46 Hz
        // and the click below vanishes too.
        const float hz = 46.0f + 120.0f * punch * std::exp(-t / 0.03f);
        const float tone = body.Next(hz) * Decay(t, decay, 0.002f);
        const float hit = clickTone.Process(click.Next(), 3000.0f) * std::exp(-t / 0.003f);
        // The tanh thickens the tone alone; the click is added after it and keeps its sharp edge,
        // so the sum may pass 1.
        out[i] = std::tanh(1.4f * tone) + 0.35f * punch * hit;
    }
    return out;
}

Signal Snare(int rate, float body, uint32_t seed) {
    Signal out(static_cast<size_t>(Samples(0.4f, rate)));
    Oscillator tone(Shape::Triangle, rate);
    Noise noise(seed);
    Filter band(Filter::Mode::BandPass, rate);
    Filter high(Filter::Mode::HighPass, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float skin = tone.Next(180.0f + 60.0f * std::exp(-t / 0.01f)) * Decay(t, 0.05f);
        const float n = noise.Next();
        // Both filters take the same noise sample, so they shape one source into a body around 3.5
        // kHz and a hiss above 6 kHz. `body` scales the drum skin and not these wires.
        const float wires = 0.6f * band.Process(n, 3500.0f, 0.6f) + 0.5f * high.Process(n, 6000.0f);
        out[i] = body * skin * 0.8f + wires * Decay(t, 0.11f);
    }
    return out;
}

Signal Clap(int rate, uint32_t seed) {
    Signal out(static_cast<size_t>(Samples(0.45f, rate)));
    Noise noise(seed);
    Filter band(Filter::Mode::BandPass, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Three quick slaps, then the room.
        float env = 0.0f;
        // The slaps start at 0, 11 and 23 ms and add up. Each has a 6 ms time constant, so the
        // first is down to about 16 % when the second strikes, and they are heard apart.
        for (float at : {0.0f, 0.011f, 0.023f})
            env += t >= at ? std::exp(-(t - at) / 0.006f) : 0.0f;
        env += 0.5f * (t >= 0.03f ? std::exp(-(t - 0.03f) / 0.13f) : 0.0f);
        out[i] = 1.6f * band.Process(noise.Next(), 1300.0f, 1.2f) * env;
    }
    return out;
}

Signal HiHat(int rate, bool open, uint32_t seed) {
    Signal out(static_cast<size_t>(Samples(open ? 0.6f : 0.12f, rate)));
    // Spread start phases keep the squares from all switching on the first sample.
    Oscillator partials[6] = {{Shape::Square, rate, 0.1f}, {Shape::Square, rate, 0.3f},
                              {Shape::Square, rate, 0.5f}, {Shape::Square, rate, 0.7f},
                              {Shape::Square, rate, 0.2f}, {Shape::Square, rate, 0.9f}};
    Noise noise(seed);
    Filter high(Filter::Mode::HighPass, rate);
    // Tied to the buffer lengths above: the closed hat fades for over five time constants, the
    // open one for nearly four, so a longer decay needs a longer buffer.
    const float decay = open ? 0.16f : 0.022f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float raw = 0.6f * Metal(partials, 1.0f) + 0.5f * noise.Next();
        out[i] = high.Process(raw, 7500.0f) * Decay(t, decay);
    }
    return out;
}

Signal Crash(int rate, uint32_t seed) {
    Signal out(static_cast<size_t>(Samples(2.2f, rate)));
    Oscillator partials[6] = {{Shape::Square, rate, 0.1f}, {Shape::Square, rate, 0.3f},
                              {Shape::Square, rate, 0.5f}, {Shape::Square, rate, 0.7f},
                              {Shape::Square, rate, 0.2f}, {Shape::Square, rate, 0.9f}};
    Noise noise(seed);
    Filter high(Filter::Mode::HighPass, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Compared with the hat, the partials are 1.6 times higher and the noise outweighs them,
        // which gives a wash more than a ring.
        const float raw = 0.35f * Metal(partials, 1.6f) + 0.8f * noise.Next();
        out[i] = high.Process(raw, 4500.0f) * Decay(t, 0.55f, 0.003f);
    }
    return out;
}

Signal Bass(int rate, float note, float seconds, bool bright) {
    // The values are attack, decay, sustain and release, in the order Adsr declares them. The
    // bright bass starts and stops faster.
    const Adsr env = bright ? Adsr{0.002f, 0.12f, 0.75f, 0.04f} : Adsr{0.006f, 0.3f, 0.6f, 0.09f};
    // Length adds the release to the held time, so the note reaches silence inside the buffer.
    Signal out(static_cast<size_t>(Samples(env.Length(seconds), rate)));
    Oscillator main(bright ? Shape::Saw : Shape::Sine, rate);
    Oscillator sub(bright ? Shape::Square : Shape::Triangle, rate);
    Filter low(Filter::Mode::LowPass, rate);
    const float hz = MidiToHz(note);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float sample;
        if (bright) {
            const float raw = main.Next(hz) + 0.5f * sub.Next(hz * 0.5f);
            // The filter snaps from 1680 Hz down towards 180 Hz, which gives each note its bite.
            // Here the second oscillator lies an octave below the note; in the soft bass it lies
            // an octave above.
            sample = low.Process(raw, 180.0f + 1500.0f * std::exp(-t / 0.07f), 1.3f);
        } else {
            const float raw = main.Next(hz) + 0.25f * sub.Next(hz * 2.0f);
            sample = low.Process(raw, 700.0f, 0.7f);
        }
        out[i] = sample * env.At(t, seconds);
    }
    return out;
}

Signal ElectricPiano(int rate, float note, float seconds) {
    const Adsr env{0.003f, 1.2f, 0.35f, 0.35f};
    Signal out(static_cast<size_t>(Samples(env.Length(seconds), rate)));
    Oscillator modulator(Shape::Sine, rate);
    Oscillator tine(Shape::Sine, rate);
    const float hz = MidiToHz(note);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The modulation depth falls from 1.35 to 0.15, so the note starts bright and mellows to
        // nearly a sine.
        const float index = 1.2f * std::exp(-t / 0.25f) + 0.15f;
        // The carrier keeps its own phase because Oscillator::Next takes no phase offset, and the
        // modulator has to be added inside the sine.
        const float carrier = std::sin(2.0f * kPi * phase + index * modulator.Next(hz));
        phase += hz / static_cast<float>(rate);
        phase -= std::floor(phase);
        const float bell = 0.12f * tine.Next(hz * 4.0f) * std::exp(-t / 0.05f);
        const float tremolo = 1.0f + 0.12f * std::sin(2.0f * kPi * 4.2f * t);
        out[i] = (carrier + bell) * env.At(t, seconds) * tremolo;
    }
    return out;
}

Signal Pad(int rate, float note, float seconds, float detune, uint32_t seed) {
    const Adsr env{0.45f, 0.6f, 0.8f, 0.9f};
    Signal out(static_cast<size_t>(Samples(env.Length(seconds), rate)));
    Noise phases(seed);
    // Braced initialisers are evaluated from left to right, so a seed always gives the voices the
    // same phases. Another seed changes how the voices beat against each other.
    Oscillator voices[3] = {{Shape::Saw, rate, phases.Unit()},
                            {Shape::Saw, rate, phases.Unit()},
                            {Shape::Saw, rate, phases.Unit()}};
    Filter low(Filter::Mode::LowPass, rate);
    const float hz = MidiToHz(note);
    const float cents[3] = {-detune, 0.0f, detune};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float raw = 0.0f;
        // `detune` is in cents, 1200 to the octave: at 12 cents a 440 Hz note has outer voices
        // near 437 and 443 Hz.
        for (int v = 0; v < 3; ++v) raw += voices[v].Next(hz * std::pow(2.0f, cents[v] / 1200.0f));
        // The cutoff drifts between 550 and 1250 Hz, one cycle in about 6.7 s. It starts at 900 Hz
        // for each note.
        const float cutoff = 900.0f + 350.0f * std::sin(2.0f * kPi * 0.15f * t);
        out[i] = low.Process(raw / 3.0f, cutoff, 0.8f) * env.At(t, seconds);
    }
    return out;
}

Signal Stab(int rate, float note, float seconds, uint32_t seed) {
    const Adsr env{0.003f, 0.15f, 0.35f, 0.12f};
    Signal out(static_cast<size_t>(Samples(env.Length(seconds), rate)));
    Noise phases(seed);
    constexpr int kVoices = 5;
    Oscillator voices[kVoices] = {{Shape::Saw, rate, phases.Unit()},
                                  {Shape::Saw, rate, phases.Unit()},
                                  {Shape::Saw, rate, phases.Unit()},
                                  {Shape::Saw, rate, phases.Unit()},
                                  {Shape::Saw, rate, phases.Unit()}};
    Filter low(Filter::Mode::LowPass, rate);
    const float hz = MidiToHz(note);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float raw = 0.0f;
        // The voices lie 7 cents apart, from -14 to +14. The 2.0 is the index of the middle voice,
        // so it must change along with kVoices and the initialisers above.
        for (int v = 0; v < kVoices; ++v)
            raw += voices[v].Next(hz *
                                  std::pow(2.0f, (static_cast<float>(v) - 2.0f) * 7.0f / 1200.0f));
        const float cutoff = 700.0f + 3200.0f * std::exp(-t / 0.1f);
        out[i] = low.Process(raw / kVoices, cutoff, 0.9f) * env.At(t, seconds);
    }
    return out;
}

Signal Pluck(int rate, float note, float seconds, float brightness) {
    const Adsr env{0.002f, 0.16f, 0.2f, 0.08f};
    Signal out(static_cast<size_t>(Samples(env.Length(seconds), rate)));
    Oscillator square(Shape::Square, rate);
    Filter low(Filter::Mode::LowPass, rate);
    const float hz = MidiToHz(note);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // At a brightness of 1 the filter closes from 5100 Hz towards 600 Hz; at 0 it stays at 600
        // Hz.
        const float cutoff = 600.0f + 4500.0f * brightness * std::exp(-t / 0.06f);
        out[i] = low.Process(square.Next(hz, 0.3f), cutoff, 1.0f) * env.At(t, seconds);
    }
    return out;
}

Signal Lead(int rate, float note, float seconds) {
    const Adsr env{0.012f, 0.25f, 0.7f, 0.18f};
    Signal out(static_cast<size_t>(Samples(env.Length(seconds), rate)));
    Oscillator saw(Shape::Saw, rate);
    Oscillator square(Shape::Square, rate, 0.25f);
    Filter low(Filter::Mode::LowPass, rate);
    const float hz = MidiToHz(note);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Vibrato that comes in once the note is held.
        const float depth = 0.004f * std::fmin(1.0f, t / 0.3f);
        const float wobble = 1.0f + depth * std::sin(2.0f * kPi * 5.5f * t);
        // The square runs 0.3 % sharp, about 5 cents, so the two beat slowly, at 440 Hz about 1.3
        // times a second. Both follow the same vibrato, which keeps that interval constant.
        const float raw = 0.6f * saw.Next(hz * wobble) + 0.4f * square.Next(hz * wobble * 1.003f);
        out[i] = low.Process(raw, 2800.0f, 0.8f) * env.At(t, seconds);
    }
    return out;
}

}  // namespace synth
