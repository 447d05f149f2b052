#pragma once

#include <filesystem>

#include "tools/soundsynth/dsp.h"
#include "tools/soundsynth/music.h"

namespace synth {

// 16-bit PCM mono WAV. False when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Signal& samples, int rate);
// Ogg Vorbis stereo at the encoder's quality (-0.1 .. 1). False when it cannot be written.
bool WriteOgg(const std::filesystem::path& file, const StereoLoop& loop, float quality);

}  // namespace synth
