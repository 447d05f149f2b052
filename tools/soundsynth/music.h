#pragma once

#include <string>
#include <vector>

#include "tools/soundsynth/dsp.h"

namespace synth {

// A seamless stereo loop: its last sample runs straight into its first.
struct StereoLoop {
    Signal left, right;
    int rate = 32000;
};

struct MusicTrack {
    std::string path;  // content path without extension, "MusicTrack/GarageTrack_1"
    StereoLoop loop;
};

constexpr int kMusicRate = 32000;

// The two calm garage tracks and the two driving race tracks.
std::vector<MusicTrack> MakeMusic();

}  // namespace synth
