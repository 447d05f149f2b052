#pragma once

#include <filesystem>

#include "platform/audio/audio_clip.h"

namespace synth {

// A picture of the clip's first `seconds`: time left to right, 40 Hz .. 11 kHz bottom to top
// on a log scale, loudness as brightness; with a waveform strip beneath. False when the
// picture cannot be written.
bool WriteSpectrogram(const engine::AudioClip& clip, float seconds,
                      const std::filesystem::path& file);

}  // namespace synth
