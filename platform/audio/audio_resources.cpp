/*
 * Finds sound files under the content folder and hands them to the decoder for their extension.
 * Both loaders first pass the requested path through the same text check, then join it to the
 * content folder. The single loader tries extensions in a fixed order, while the folder loader
 * collects paths, sorts them and then decodes.
 */
#include "platform/audio/audio_resources.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/audio/ogg_reader.h"
#include "platform/audio/wav_reader.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace engine {
namespace {

// Plain relative paths that stay inside the content folder.
bool IsInsideContent(std::string_view path) {
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return false;
    // A backslash separates folders on Windows but is an ordinary character elsewhere, and a NUL
    // would end the name early in system calls.
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path relative(path);
    // A root name catches drive forms such as "C:sound", which are not absolute yet would replace
    // the content folder when joined.
    if (relative.is_absolute() || relative.has_root_name()) return false;
    // Whole components are compared, so "a..b" passes and "Sounds/../x" does not.
    return std::none_of(relative.begin(), relative.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

bool Refused(std::string_view path) {
    if (IsInsideContent(path)) return false;
    Log::Error("[Resources] refused path outside the content folder: \"" + std::string(path) +
               "\"");
    return true;
}

// The decoders by file extension.
AudioClipPtr LoadSoundFile(const std::filesystem::path& file) {
    return file.extension() == ".ogg" ? LoadOggFile(file) : LoadWavFile(file);
}

bool IsSoundFile(const std::filesystem::path& file) {
    return file.extension() == ".ogg" || file.extension() == ".wav";
}

}  // namespace

AudioClipPtr LoadAudioClip(std::string_view path) {
    // IsInsideContent accepts an empty path, which suits the folder loader but names no single
    // sound, so it is turned away here.
    if (path.empty() || Refused(path)) return nullptr;
    const std::filesystem::path stem = Resources::ContentFolder() / std::filesystem::path(path);
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = stem;
        // Appending keeps dots in the name: "step.v2" becomes "step.v2.ogg", where
        // replace_extension would give "step.ogg".
        file += extension;
        std::error_code error;
        // The first file that exists decides the result; an .ogg that fails to decode does not
        // fall back to the .wav.
        if (std::filesystem::is_regular_file(file, error)) return LoadSoundFile(file);
    }
    Log::Warning("[Resources] no sound at \"" + std::string(path) + "\"");
    return nullptr;
}

std::vector<AudioClipPtr> LoadAllAudioClips(std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    if (Refused(folder)) return clips;
    const std::filesystem::path root = Resources::ContentFolder() / std::filesystem::path(folder);
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return clips;
    std::vector<std::filesystem::path> files;
    // The error_code forms report trouble without throwing; a failed step ends the walk and keeps
    // the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && IsSoundFile(it->path())) files.push_back(it->path());
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (AudioClipPtr clip = LoadSoundFile(file)) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace engine
