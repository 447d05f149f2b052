#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace engine {

// Decodes a RIFF/WAVE file held in memory: PCM of 8, 16 or 24 bits or 32-bit float (plain or
// in the extensible layout), mono or stereo. Anything else, and any header or chunk size that
// does not fit the bytes, is refused with an error log line naming the clip and the fault.
AudioClipPtr DecodeWav(std::span<const uint8_t> bytes, const std::string& name);

// Reads and decodes a file; the clip takes the file's name without its extension.
AudioClipPtr LoadWavFile(const std::filesystem::path& path);

}  // namespace engine
