#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace engine {

class Random;

// Placeholder and test sounds made in code (mono). Null, with a log line, for a length that
// gives no frames.
AudioClipPtr MakeSineClip(std::string name, float frequency, float seconds, float amplitude = 1.0f,
                          int sampleRate = 48000);
// White noise, uniform in [-amplitude, amplitude].
AudioClipPtr MakeNoiseClip(std::string name, float seconds, Random& random, float amplitude = 1.0f,
                           int sampleRate = 48000);

}  // namespace engine
