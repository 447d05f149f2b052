#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace synth {

// What can be told of a clip without hearing it.
struct ClipReport {
    float seconds = 0.0f;
    float peak = 0.0f;          // of any channel, 1 is full scale
    float rmsDecibels = 0.0f;   // of the whole clip
    float longestQuiet = 0.0f;  // seconds of 20 ms windows below -50 dBFS in a row
    float bands[4] = {};        // share of the energy below 150 Hz, to 1 kHz, to 4 kHz, above
    // Loops: the step from the last frame to the first against the clip's typical step (the
    // 99.9th percentile of its sample-to-sample steps): below 1 the seam cannot be told apart.
    float seamRatio = 0.0f;
    // Clips of 10 s or more: the tempo of the strongest beat in the onsets (80 .. 180 BPM),
    // and how clearly it stands out (the onsets' autocorrelation at that lag, 0 .. 1).
    float beatBpm = 0.0f;
    float beatStrength = 0.0f;
};

ClipReport Analyse(const engine::AudioClip& clip);
std::string Describe(const std::string& path, const ClipReport& report);

}  // namespace synth
