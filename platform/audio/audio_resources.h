#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// Sound content by path relative to the content folder, without extension:
// "Sounds/sfx_click" reads <content>/Sounds/sfx_click.ogg, else .wav. Null, with a log line, when
// the path leaves the content folder, the file is missing or it cannot be decoded.
AudioClipPtr LoadAudioClip(std::string_view path);

// Every .ogg and .wav file under the folder (an empty path is the content folder itself), in path
// order; files that cannot be decoded are left out, each with its log line.
std::vector<AudioClipPtr> LoadAllAudioClips(std::string_view folder);

}  // namespace engine
