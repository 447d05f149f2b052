/*
 * Renders the one-shot sounds as mono signals at kEffectRate and pairs each with its content path.
 * Small generators (Tone, Bell, SweptNoise, Engine) run a function of time through Render,
 * Sequence or AddAt lays the pieces over each other, and Finish sets the edges and the peak.
 * Oscillators, filters and noise live in the function that makes the sound and are advanced once
 * per sample by the lambda. Noise seeds are fixed, so each run gives the same samples.
 */
#include "tools/soundsynth/effects.h"

#include <cmath>
#include <functional>

namespace synth {
namespace {

using Shape = Oscillator::Shape;
constexpr int kRate = kEffectRate;

float TimeOf(size_t i) {
    return static_cast<float>(i) / static_cast<float>(kRate);
}

// Renders `seconds` of f(t).
Signal Render(float seconds, const std::function<float(float)>& f) {
    Signal out(static_cast<size_t>(Samples(seconds, kRate)));
    // Calls f once per sample in rising time order; the lambdas rely on this, since each call also
    // advances the oscillators and filters they capture by reference.
    for (size_t i = 0; i < out.size(); ++i) out[i] = f(TimeOf(i));
    return out;
}

// A clean tone with a soft attack and exponential fall: the beeps and chimes.
Signal Tone(float hz, float seconds, float decay, Shape shape = Shape::Sine,
            float brightness = 0.0f) {
    Oscillator osc(shape, kRate);
    Oscillator octave(Shape::Sine, kRate);
    Filter low(Filter::Mode::LowPass, kRate);
    return Render(seconds, [&, hz](float t) {
        const float raw = osc.Next(hz) + brightness * octave.Next(hz * 2.0f);
        // A sine has no harmonics to tame, so it skips the filter; the other shapes are rounded
        // off above 4 kHz together with the added octave.
        const float soft = shape == Shape::Sine ? raw : low.Process(raw, 4000.0f);
        return soft * Decay(t, decay, 0.004f);
    });
}

// A bell: inharmonic sine partials, each dying at its own speed.
Signal Bell(float hz, float seconds, float decay) {
    // Each row holds a partial's frequency ratio, its level and its share of the decay time. The
    // levels add up to 1.82, so the factor 0.5 below keeps the sum under 1.
    static constexpr float kPartials[4][3] = {
        {1.0f, 1.0f, 1.0f}, {2.76f, 0.45f, 0.5f}, {5.4f, 0.25f, 0.3f}, {8.93f, 0.12f, 0.2f}};
    Oscillator osc[4] = {
        {Shape::Sine, kRate}, {Shape::Sine, kRate}, {Shape::Sine, kRate}, {Shape::Sine, kRate}};
    return Render(seconds, [&, hz](float t) {
        float sum = 0.0f;
        for (int p = 0; p < 4; ++p)
            sum += kPartials[p][1] * osc[p].Next(hz * kPartials[p][0]) *
                   Decay(t, decay * kPartials[p][2], 0.002f);
        return sum * 0.5f;
    });
}

// Noise through a band-pass whose centre follows `centre(t)`, shaped by `amp(t)`.
Signal SweptNoise(float seconds, uint32_t seed, const std::function<float(float)>& centre,
                  const std::function<float(float)>& amp, float resonance = 1.0f) {
    Noise noise(seed);
    Filter band(Filter::Mode::BandPass, kRate);
    return Render(seconds, [&](float t) {
        return band.Process(noise.Next(), centre(t), resonance) * amp(t);
    });
}

// A motor: a saw at the firing rate through a low-pass, with a little roughness.
Signal Engine(float seconds, uint32_t seed, const std::function<float(float)>& rpmHz,
              const std::function<float(float)>& amp) {
    Oscillator saw(Shape::Saw, kRate);
    Oscillator sub(Shape::Square, kRate);
    Noise rough(seed);
    Filter low(Filter::Mode::LowPass, kRate);
    Filter wobble(Filter::Mode::LowPass, kRate);
    return Render(seconds, [&](float t) {
        // Noise smoothed to below about 30 Hz makes the pitch drift slightly instead of hissing.
        // The same generator is drawn again for the raw mix, so adding or removing a draw changes
        // the whole sound.
        const float hz = rpmHz(t) * (1.0f + 0.03f * wobble.Process(rough.Next(), 30.0f));
        const float raw = saw.Next(hz) + 0.6f * sub.Next(hz * 0.5f) + 0.15f * rough.Next();
        // The cutoff rises with the pitch, so higher revs sound brighter: 50 Hz opens the filter
        // to 550 Hz, 120 Hz to 900 Hz. The tanh holds the motor within -1 .. 1 before `amp` is
        // applied.
        return std::tanh(2.0f * low.Process(raw, 300.0f + hz * 5.0f, 1.1f)) * amp(t);
    });
}

// Mixes parts at their start times in seconds. Overlapping parts add up, and what runs past
// `seconds` is cut, so the total must cover the last start plus that part's length.
Signal Sequence(float seconds, const std::vector<std::pair<float, Signal>>& parts) {
    Signal out(static_cast<size_t>(Samples(seconds, kRate)), 0.0f);
    for (const auto& [at, part] : parts) AddAt(out, part, Samples(at, kRate));
    return out;
}

// Brings the peak to `level` and fades the very ends so nothing clicks.
Signal Finish(Signal signal, float level = 0.8f) {
    // The fades come before the peak is measured, because they may lower the loudest sample; the
    // other order could end below `level`. A silent signal has peak 0 and is left as it is.
    FadeEdges(signal, kRate, 0.002f, 0.01f);
    const float peak = Peak(signal);
    if (peak > 0.0f) Scale(signal, level / peak);
    return signal;
}

// ---- the effects ---------------------------------------------------------------------

// Two short beeps and a high, long GO: the race starts with it.
Signal ReadyGo() {
    // The last tone is an octave higher and fills the remaining time: 0.8 + 0.8 = 1.6 s.
    return Finish(Sequence(1.6f, {{0.0f, Tone(880.0f, 0.2f, 0.07f, Shape::Square)},
                                  {0.4f, Tone(880.0f, 0.2f, 0.07f, Shape::Square)},
                                  {0.8f, Tone(1760.0f, 0.8f, 0.3f, Shape::Square, 0.3f)}}));
}

// Three, two, one, GO: a beep each second.
Signal CountdownGo() {
    return Finish(Sequence(4.0f, {{0.0f, Tone(880.0f, 0.3f, 0.09f, Shape::Square)},
                                  {1.0f, Tone(880.0f, 0.3f, 0.09f, Shape::Square)},
                                  {2.0f, Tone(880.0f, 0.3f, 0.09f, Shape::Square)},
                                  {3.0f, Tone(1760.0f, 1.0f, 0.35f, Shape::Square, 0.3f)}}));
}

Signal Click() {
    Noise noise(11);
    Filter band(Filter::Mode::BandPass, kRate);
    Oscillator tick(Shape::Sine, kRate);
    return Finish(Render(0.06f,
                         [&](float t) {
                             // Two layers: a noise burst that is gone within a few milliseconds
                             // and a longer sine tick, which slides from 1800 Hz to about 1440 Hz
                             // over the 0.06 s.
                             return 0.6f * band.Process(noise.Next(), 3200.0f, 1.5f) *
                                        Decay(t, 0.004f, 0.0005f) +
                                    tick.Next(1800.0f - 6000.0f * t) * Decay(t, 0.012f, 0.0005f);
                         }),
                  0.7f);
}

// The classic two-note coin.
Signal Coin() {
    Oscillator square(Shape::Square, kRate);
    Filter low(Filter::Mode::LowPass, kRate);
    return Finish(Render(0.45f,
                         [&](float t) {
                             const float hz = t < 0.07f ? 987.8f : 1318.5f;  // B5, then E6
                             // The envelope drops to 0 at the note change and climbs back in 1 ms,
                             // which strikes the second note anew. One oscillator plays both
                             // notes, so its phase runs on.
                             const float env = t < 0.07f ? 1.0f : Decay(t - 0.07f, 0.12f, 0.001f);
                             return low.Process(square.Next(hz, 0.5f), 5000.0f) * env;
                         }),
                  0.6f);
}

// A pick-up in the race: a quick bright triple, higher than the reward coin.
Signal ItemCoin() {
    return Finish(Sequence(0.35f, {{0.0f, Bell(1568.0f, 0.3f, 0.12f)},
                                   {0.05f, Bell(2093.0f, 0.3f, 0.12f)},
                                   {0.1f, Bell(2637.0f, 0.25f, 0.1f)}}),
                  0.65f);
}

// Nitro: a rising rush of air over a low thump.
Signal ItemNitro() {
    // The band climbs from 400 Hz to 4450 Hz at 0.9 s, slowly at first because of t * t. The half
    // sine brings the level from silence and back to it over the same 0.9 s, so the two lengths
    // must change together.
    Signal air = SweptNoise(
        0.9f, 21, [](float t) { return 400.0f + 5000.0f * t * t; },
        [](float t) { return std::sin(kPi * std::fmin(t / 0.9f, 1.0f)) * (0.6f + 0.4f * t); },
        0.8f);
    Oscillator low(Shape::Sine, kRate);
    Signal thump = Render(0.4f, [&](float t) {
        // The pitch drops from 110 Hz towards 70 Hz within the first tenths of a second, which
        // gives the thump its punch.
        return low.Next(70.0f + 40.0f * std::exp(-t / 0.05f)) * Decay(t, 0.12f);
    });
    AddAt(air, thump, 0, 0.8f);
    return Finish(air);
}

// The crash: a hard hit, scraping metal and falling bits.
Signal CrashSound(uint32_t seed, float length) {
    Oscillator boom(Shape::Sine, kRate);
    Noise noise(seed);
    Filter low(Filter::Mode::LowPass, kRate);
    Filter scrape(Filter::Mode::BandPass, kRate);
    // Different start phases keep the three squares from switching together on the first sample.
    Oscillator metal[3] = {
        {Shape::Square, kRate}, {Shape::Square, kRate, 0.3f}, {Shape::Square, kRate, 0.6f}};
    // Debris has its own generator, so its draws do not shift the noise sequence used for the
    // crunch and the scraping.
    Noise debrisTimes(seed + 1);
    float nextDebris = 0.15f;
    // A negative time means that no bit has fallen yet; the first comes at 0.15 s.
    float debrisAt = -1.0f;
    float debrisHz = 2000.0f;
    return Finish(Render(length, [&](float t) {
        const float hit = boom.Next(55.0f + 90.0f * std::exp(-t / 0.04f)) * Decay(t, 0.18f, 0.001f);
        const float n = noise.Next();
        const float crunch = low.Process(n, 2500.0f) * Decay(t, 0.08f, 0.001f);
        // Shares the noise sample with the crunch. The band sways between 1200 and 2400 Hz about
        // five times a second, and the fade-in over 50 ms leaves the first hit clear.
        const float scraping = scrape.Process(n, 1800.0f + 600.0f * std::sin(31.0f * t), 2.0f) *
                               0.5f * std::exp(-t / (length * 0.35f)) * std::fmin(1.0f, t / 0.05f);
        const float ring =
            (metal[0].Next(423.0f) + metal[1].Next(587.0f) + metal[2].Next(1153.0f)) * 0.08f *
            Decay(t, 0.25f, 0.002f);
        // One bit sounds at a time, and a new one replaces the last. The gap is 0.05 to 0.25 s,
        // over three of the bit's 15 ms time constants, so the old one has faded to about 4 % or
        // less when it is cut.
        if (t >= nextDebris) {
            debrisAt = t;
            debrisHz = 1500.0f + 3000.0f * debrisTimes.Unit();
            nextDebris = t + 0.05f + 0.2f * debrisTimes.Unit();
        }
        const float bit = debrisAt >= 0.0f ? std::sin(2.0f * kPi * debrisHz * (t - debrisAt)) *
                                                 std::exp(-(t - debrisAt) / 0.015f) * 0.2f *
                                                 std::exp(-t / length)
                                           : 0.0f;
        return 1.1f * hit + 0.9f * crunch + scraping + ring + bit;
    }));
}

// An opponent wrecked: a kick-drum-deep thud with a short metal bang.
Signal DestroyKick() {
    Oscillator body(Shape::Sine, kRate);
    Noise noise(31);
    Filter band(Filter::Mode::BandPass, kRate);
    Oscillator metal[2] = {{Shape::Square, kRate}, {Shape::Square, kRate, 0.4f}};
    return Finish(Render(0.8f, [&](float t) {
        // The body falls from 185 Hz towards 45 Hz. The tanh drives the thud alone, so the bang
        // and the ring added later stay undistorted.
        const float thud = std::tanh(2.0f * body.Next(45.0f + 140.0f * std::exp(-t / 0.03f)) *
                                     Decay(t, 0.15f, 0.001f));
        const float bang = band.Process(noise.Next(), 1200.0f, 0.7f) * Decay(t, 0.06f, 0.001f);
        const float ring = (metal[0].Next(310.0f) + metal[1].Next(733.0f)) * 0.1f * Decay(t, 0.2f);
        return thud + 0.8f * bang + ring;
    }));
}

// Engine start: the starter cranks, the motor catches and settles to idle.
Signal EngineStart() {
    // The level swings between 0 and 0.3 fourteen times a second, about seven turns of the starter
    // in half a second.
    Signal crank = SweptNoise(
        0.5f, 41, [](float) { return 900.0f; },
        [](float t) { return 0.3f * (0.5f + 0.5f * std::sin(2.0f * kPi * 14.0f * t)); }, 1.5f);
    Signal motor = Engine(
        1.3f, 42,
        [](float t) {
            // The bell curve is the motor catching: the rate peaks near 71 Hz around 0.25 s, then
            // falls back to an idle of about 30 Hz that creeps up with 5 * t.
            return 25.0f + 45.0f * std::exp(-std::pow(t - 0.25f, 2.0f) / 0.02f) + 5.0f * t;
        },
        [](float t) {
            // Fades in over 50 ms and out from 1.0 s to reach 0 at 1.3 s, the length given to
            // Engine above.
            return std::fmin(1.0f, t / 0.05f) * (t > 1.0f ? 1.0f - (t - 1.0f) / 0.3f : 1.0f);
        });
    // The motor enters 50 ms before the crank ends, so there is no gap between them.
    return Finish(Sequence(1.8f, {{0.0f, crank}, {0.45f, motor}}));
}

// A rev in the garage: up, a short hold, back to idle.
Signal GarageRev() {
    return Finish(Engine(
        1.4f, 51,
        [](float t) {
            // The rate climbs from 28 to 123 Hz in 0.35 s, holds until 0.6 s, then falls off
            // exponentially. `down` is still 1 at 0.6 s, so the pitch does not jump there.
            const float up = std::fmin(1.0f, t / 0.35f);
            const float down = t > 0.6f ? std::exp(-(t - 0.6f) / 0.25f) : 1.0f;
            return 28.0f + 95.0f * up * down;
        },
        [](float t) {
            return std::fmin(1.0f, t / 0.03f) * (t > 1.15f ? 1.0f - (t - 1.15f) / 0.25f : 1.0f);
        }));
}

// The race button: a punchy rev stab with a click on top.
Signal ButtonRace() {
    Signal rev = Engine(
        0.6f, 61,
        [](float t) { return 40.0f + 110.0f * std::sin(kPi * std::fmin(t / 0.5f, 1.0f)); },
        [](float t) { return Decay(t, 0.25f, 0.01f); });
    // Click is already brought to a peak of 0.7, so it enters at 0.42; the Finish below rescales
    // the mix.
    AddAt(rev, Click(), 0, 0.6f);
    return Finish(rev);
}

// The lucky wheel: pegs ticking past, slowing to a stop.
Signal Spin() {
    std::vector<std::pair<float, Signal>> ticks;
    float t = 0.0f;
    float gap = 0.045f;
    Noise pitch(71);
    while (t < 3.6f) {
        ticks.push_back({t, Tone(2200.0f + 400.0f * pitch.Unit(), 0.04f, 0.008f, Shape::Triangle)});
        t += gap;
        // Each gap is 4.5 % longer than the one before, from 45 ms to about 0.2 s at the end. That
        // gives 35 ticks, the last near 3.47 s, well inside the 3.8 s of the sequence.
        gap *= 1.045f;
    }
    return Finish(Sequence(3.8f, ticks), 0.7f);
}

// A bright rising arpeggio with sparkle.
Signal Fanfare(const std::vector<float>& notes, float gap, float lastLength, float level) {
    std::vector<std::pair<float, Signal>> parts;
    float at = 0.0f;
    for (size_t n = 0; n < notes.size(); ++n) {
        const bool last = n + 1 == notes.size();
        // Notes before the last ring for 2.5 gaps, so they overlap the next ones; the last has its
        // own length and a slower fall.
        parts.push_back({at, Tone(MidiToHz(notes[n]), last ? lastLength : gap * 2.5f,
                                  last ? lastLength * 0.35f : gap, Shape::Square, 0.2f)});
        at += gap;
    }
    // `at` has already moved one gap past the last note, so the total leaves a gap of silence at
    // the end. Four notes 0.07 s apart with a last length of 0.6 give 0.88 s, while the last note
    // ends at 0.81 s.
    return Finish(Sequence(at + lastLength, parts), level);
}

Signal ClaimReward() {
    Signal base = Fanfare({72, 76, 79, 84}, 0.07f, 0.6f, 0.7f);
    // Joins the last note of the fanfare, which starts at 3 * 0.07 = 0.21 s. The added bell
    // changes the peak, so the mix is finished again.
    AddAt(base, Bell(2637.0f, 0.5f, 0.2f), Samples(0.21f, kRate), 0.5f);
    return Finish(base, 0.75f);
}

// Power up: a rising sweep into a chord.
Signal Upgrade() {
    Oscillator saw(Shape::Saw, kRate);
    Filter low(Filter::Mode::LowPass, kRate);
    Signal sweep = Render(0.35f, [&](float t) {
        // The exponent makes the glide even in pitch: two octaves, from 220 to 880 Hz, over the
        // length of the sweep.
        return low.Process(saw.Next(220.0f * std::pow(4.0f, t / 0.35f)), 3000.0f) * 0.5f *
               std::fmin(1.0f, t / 0.02f);
    });
    std::vector<std::pair<float, Signal>> parts = {{0.0f, sweep}};
    // The chord comes in 20 ms before the sweep ends, to cover the join.
    for (float note : {72.0f, 76.0f, 79.0f})
        parts.push_back({0.33f, Tone(MidiToHz(note), 0.5f, 0.18f, Shape::Square, 0.2f)});
    return Finish(Sequence(0.85f, parts));
}

// A lock springs open, then a shimmer.
Signal Unlock() {
    Signal clack = SweptNoise(
        0.05f, 81, [](float) { return 2500.0f; }, [](float t) { return Decay(t, 0.008f, 0.0005f); },
        2.0f);
    std::vector<std::pair<float, Signal>> parts = {{0.0f, clack}, {0.09f, clack}};
    // The first entry names the pair type, and the others are converted to it. The last bell ends
    // at 0.9 s, inside the 0.95 s total.
    for (auto [at, note] : {std::pair{0.15f, 79.0f}, {0.2f, 83.0f}, {0.25f, 86.0f}, {0.3f, 91.0f}})
        parts.push_back({at, Bell(MidiToHz(note), 0.6f, 0.25f)});
    return Finish(Sequence(0.95f, parts));
}

Signal Complete() {
    // Fanfare has already faded and levelled the result, so no further Finish is needed.
    return Fanfare({67, 72, 76, 79, 84}, 0.12f, 1.3f, 0.8f);
}

Signal LevelUp() {
    Signal tune = Fanfare({60, 64, 67, 72, 76, 79, 84}, 0.08f, 1.0f, 0.75f);
    // The bell lands on the seventh and last note, at 6 * 0.08 = 0.48 s; changing the gap or the
    // number of notes moves that moment.
    AddAt(tune, Bell(MidiToHz(96.0f), 0.8f, 0.3f), Samples(0.48f, kRate), 0.4f);
    return Finish(tune, 0.8f);
}

Signal Star() {
    Signal ding = Bell(MidiToHz(93.0f), 0.7f, 0.25f);
    // The second bell is seven semitones higher and ends at 0.56 s, inside the first one's 0.7 s;
    // AddAt does not lengthen the signal.
    AddAt(ding, Bell(MidiToHz(100.0f), 0.5f, 0.15f), Samples(0.06f, kRate), 0.5f);
    return Finish(ding, 0.7f);
}

// The phone's buzz as a sound.
Signal Vibrate() {
    Oscillator buzz(Shape::Square, kRate);
    Filter low(Filter::Mode::LowPass, kRate);
    return Finish(Render(0.3f,
                         [&](float t) {
                             // Rises in 10 ms and falls over the last 30 ms. The 0.3 here is the
                             // rendered length, and the two must stay equal for the fall to end at
                             // silence.
                             const float gate =
                                 std::fmin(1.0f, t / 0.01f) * std::fmin(1.0f, (0.3f - t) / 0.03f);
                             return low.Process(buzz.Next(160.0f), 900.0f) *
                                    (0.7f + 0.3f * std::sin(2.0f * kPi * 30.0f * t)) * gate;
                         }),
                  0.6f);
}

Signal Notice() {
    // The second tone is seven semitones higher and overlaps the first; it ends exactly at 0.45 s.
    return Finish(Sequence(0.45f, {{0.0f, Tone(MidiToHz(81.0f), 0.25f, 0.08f, Shape::Sine, 0.2f)},
                                   {0.1f, Tone(MidiToHz(88.0f), 0.35f, 0.12f, Shape::Sine, 0.2f)}}),
                  0.6f);
}

Signal Error() {
    // The lower second tone starts as the first one ends, and the falling pitch sets it apart from
    // the rising Notice.
    return Finish(Sequence(0.45f, {{0.0f, Tone(330.0f, 0.18f, 0.12f, Shape::Square)},
                                   {0.18f, Tone(262.0f, 0.27f, 0.14f, Shape::Square)}}),
                  0.6f);
}

}  // namespace

// Renders the whole set anew on each call, so a caller should keep the result. Each path appears
// once.
std::vector<SoundEffect> MakeEffects() {
    return {
        {"Sounds/sfx_ready_go", ReadyGo()},
        {"Sounds/sfx_321_go", CountdownGo()},
        {"Sounds/sfx_destroy_kick", DestroyKick()},
        {"Sounds/sfx_car_gara", GarageRev()},
        {"Sounds/sfx_start", EngineStart()},
        {"Sounds/sfx_spin", Spin()},
        {"Sounds/sfx_claim_reward", ClaimReward()},
        {"Sounds/sfx_coin", Coin()},
        {"Sounds/sfx_upgrade", Upgrade()},
        {"Sounds/sfx_unlock", Unlock()},
        {"Sounds/sfx_complete", Complete()},
        {"Sounds/sfx_crash", CrashSound(91, 1.4f)},
        {"Sounds/sfx_star", Star()},
        {"Sounds/sfx_click", Click()},
        {"Sounds/sfx_vibrate", Vibrate()},
        {"Sounds/sfx_item_nitro", ItemNitro()},
        {"Sounds/sfx_item_coin", ItemCoin()},
        {"Sounds/sfx_level_up", LevelUp()},
        {"Sounds/sfx_button_race", ButtonRace()},
        {"Sounds/sfx_notice", Notice()},
        {"Sounds/sfx_error", Error()},
    };
}

}  // namespace synth
