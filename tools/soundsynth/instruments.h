#pragma once

#include "tools/soundsynth/dsp.h"

// One note or hit of each instrument the music uses, rendered dry and mono; the song places
// them. `seed` varies the noise so repeated hits are not identical.
namespace synth {

Signal Kick(int rate, float punch, float decay);
Signal Snare(int rate, float body, uint32_t seed);
Signal Clap(int rate, uint32_t seed);
Signal HiHat(int rate, bool open, uint32_t seed);
Signal Crash(int rate, uint32_t seed);

// Round and soft (garage) or a filtered saw with a sub (race).
Signal Bass(int rate, float note, float seconds, bool bright);
// A two-operator electric piano with tremolo.
Signal ElectricPiano(int rate, float note, float seconds);
// Detuned saws under a slow filter; `detune` in cents lets left and right differ.
Signal Pad(int rate, float note, float seconds, float detune, uint32_t seed);
// A short bright chord voice.
Signal Stab(int rate, float note, float seconds, uint32_t seed);
// Plucked square for arpeggios and small melodies; `brightness` 0..1.
Signal Pluck(int rate, float note, float seconds, float brightness);
// Sustained lead with vibrato.
Signal Lead(int rate, float note, float seconds);

}  // namespace synth
