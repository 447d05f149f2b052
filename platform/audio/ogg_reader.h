#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// Decodes an Ogg Vorbis stream held in memory (mono or stereo, the first logical stream of a
// chained file). A stream that is not Vorbis, is damaged before its first sample or holds no
// samples is refused with an error log line naming the clip and the fault. A missing page
// further on is skipped and other damage ends the clip where it is, each with a warning.
AudioClipPtr DecodeOgg(std::span<const uint8_t> bytes, const std::string& name);

// The same, deferred: the clip knows its length now and decodes when first needed (a stream
// that does not tell its length, or is refused, is decoded at once).
AudioClipPtr DecodeOggWhenNeeded(std::vector<uint8_t> bytes, const std::string& name);

// Reads and decodes a file (deferred when AudioClip::defersDecoding()); the clip takes the file's
// name without its extension.
AudioClipPtr LoadOggFile(const std::filesystem::path& path);

}  // namespace engine
