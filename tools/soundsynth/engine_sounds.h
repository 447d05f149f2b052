#pragma once

#include <string>
#include <vector>

#include "tools/soundsynth/dsp.h"

namespace synth {

// One clip of a bike's engine set: a content path without extension and mono samples at
// kEngineRate.
struct EngineClip {
    std::string path;  // "EngineSounds/bike1/lowOn"
    Signal samples;
};

// The set's description the game reads beside the clips ("EngineSounds/bike<N>/engine"): at
// which share of the engine's top speed each loop was made.
struct EngineSet {
    std::vector<EngineClip> clips;
    std::string description;  // JSON text
    std::string descriptionPath;
};

constexpr int kEngineRate = 22050;

// The engine sets of the bikes 1 .. 9: idle, low, medium and high loops on and off load, the
// rev limiter, valve crackles, the start-up and the shared wind noise.
std::vector<EngineSet> MakeEngineSets();

}  // namespace synth
