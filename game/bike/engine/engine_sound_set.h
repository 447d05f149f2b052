#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Mardeny {
class Purrline;
}

// A bike's engine clips from content ("EngineSounds/bike<id>/..."), made by the synthesiser,
// with the share of the engine's top speed each loop was made at (its "engine.json").
struct EngineSoundSet {
    float idleShare = 0.1f;
    float lowShare = 0.3f;
    float mediumShare = 0.55f;
    float highShare = 0.85f;
    engine::AudioClipPtr idle, lowOn, lowOff, medOn, medOff, highOn, highOff, limiter, startup;
    std::vector<engine::AudioClipPtr> valves;
    engine::AudioClipPtr wind;

    // Read once per bike and kept; a bike without clips gets an empty set (silent), with a
    // log line.
    static std::shared_ptr<const EngineSoundSet> ForBike(int bikeId);

    // Gives a sound set its clips, its pitch curves (each loop at its own speed) and the
    // cross-fades between the layers over the clip value.
    void Apply(Mardeny::Purrline& set, bool player) const;
};
