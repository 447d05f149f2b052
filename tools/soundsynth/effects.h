#pragma once

#include <string>
#include <vector>

#include "tools/soundsynth/dsp.h"

namespace synth {

struct SoundEffect {
    std::string path;  // content path without extension, "Sounds/sfx_coin"
    Signal samples;    // mono, kEffectRate
};

constexpr int kEffectRate = 22050;

// Every effect of the game's sound table.
std::vector<SoundEffect> MakeEffects();

}  // namespace synth
