// Makes the game's music, sound effects and bike engines from code and writes them into the content
// folder;
// `--check` reads them back and reports what can be told without hearing them.
//
//   soundsynth <content folder>            write every clip
//   soundsynth --check <content folder>    analyse the written clips
//   soundsynth --picture <content folder> <clip path> <seconds> <out.png>
//                                          a spectrogram and waveform to look at
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/audio/audio_resources.h"
#include "platform/storage/resources.h"
#include "tools/soundsynth/analysis.h"
#include "tools/soundsynth/effects.h"
#include "tools/soundsynth/engine_sounds.h"
#include "tools/soundsynth/music.h"
#include "tools/soundsynth/sound_files.h"
#include "tools/soundsynth/spectrogram.h"

namespace {

// Vorbis quality 0.1 (about 64 kbit/s at 32 kHz stereo) keeps a track near 300 KB.
constexpr float kMusicQuality = 0.1f;

bool Write(const std::filesystem::path& content) {
    bool ok = true;
    for (const synth::SoundEffect& effect : synth::MakeEffects()) {
        const std::filesystem::path file = content / (effect.path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        if (!synth::WriteWav(file, effect.samples, synth::kEffectRate)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            ok = false;
        }
    }
    for (const synth::EngineSet& set : synth::MakeEngineSets()) {
        for (const synth::EngineClip& clip : set.clips) {
            const std::filesystem::path file = content / (clip.path + ".wav");
            std::filesystem::create_directories(file.parent_path());
            if (!synth::WriteWav(file, clip.samples, synth::kEngineRate)) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                ok = false;
            }
        }
        if (set.descriptionPath.empty()) continue;
        std::FILE* out = std::fopen((content / set.descriptionPath).c_str(), "w");
        if (!out || std::fputs(set.description.c_str(), out) < 0) {
            std::fprintf(stderr, "cannot write %s\n", set.descriptionPath.c_str());
            ok = false;
        }
        if (out) std::fclose(out);
    }
    for (const synth::MusicTrack& track : synth::MakeMusic()) {
        const std::filesystem::path file = content / (track.path + ".ogg");
        std::filesystem::create_directories(file.parent_path());
        if (!synth::WriteOgg(file, track.loop, kMusicQuality)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            ok = false;
        }
    }
    return ok;
}

bool Check(const std::filesystem::path& content) {
    engine::Resources::SetContentFolder(content);
    bool ok = true;
    for (const char* folder : {"Sounds", "MusicTrack", "EngineSounds"}) {
        for (const engine::AudioClipPtr& clip : engine::LoadAllAudioClips(folder)) {
            const synth::ClipReport report = synth::Analyse(*clip);
            std::printf("%s\n",
                        synth::Describe(std::string(folder) + "/" + clip->name(), report).c_str());
            ok = ok && report.peak < 0.99f;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--picture") {
        engine::Resources::SetContentFolder(argv[2]);
        const engine::AudioClipPtr clip = engine::LoadAudioClip(argv[3]);
        return clip && synth::WriteSpectrogram(*clip, std::stof(argv[4]), argv[5]) ? 0 : 1;
    }
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: soundsynth [--check] <content folder>\n");
        return 2;
    }
    const std::filesystem::path content = argv[argc - 1];
    return (check ? Check(content) : Write(content)) ? 0 : 1;
}
