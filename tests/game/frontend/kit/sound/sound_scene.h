/*
 * Builds a small audio world for sound tests: it writes short sine files to a temporary folder,
 * points the process-wide content folder and preferences there, resets the statics of the two
 * players and adds a listener. The members come up in declaration order and the constructor body
 * runs after them, so the runtime and the null device exist before the listener is created. After
 * that, time moves when a test calls Frame or Run.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/tween/tween_manager.h"
#include "tests/platform/storage/temp_folder.h"

namespace sound_testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// A 16-bit mono sine of `seconds` at 8 kHz, as a content file.
inline void WriteTone(const std::filesystem::path& file, float seconds, float hz) {
    std::filesystem::create_directories(file.parent_path());
    // The cast drops a fraction of a frame; 0.5 s gives 4000 frames and 0.1 s gives 800.
    const auto frames = static_cast<uint32_t>(seconds * 8000.0f);
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian, so the bytes go out lowest first whatever the byte order of
    // the machine.
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers plus 2 per frame, so 4000
    // frames give 8036.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // The peak of 8000 fits a signed 16-bit sample. Negative values go through int16_t first,
    // because converting a negative float straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(
            8000.0f * std::sin(6.2831853f * hz * static_cast<float>(i) / 8000.0f))));
}

// A runtime with tweens, sound on the null device and a listener; its own content folder
// (the four music tracks and a few named sounds, as short tones) and preferences file.
struct SoundScene {
    // Declared first and so destroyed last, after the systems that may still use files in it.
    engine::testing_support::TempFolder folder;
    engine::Runtime runtime;
    engine::TweenManager tweens{runtime};
    engine::AudioSystem audio{runtime};
    engine::NullAudioDevice device{audio, runtime};

    SoundScene() {
        const std::filesystem::path content = folder / "content";
        WriteTone(content / "MusicTrack/GarageTrack_1.wav", 4.0f, 220.0f);
        WriteTone(content / "MusicTrack/GarageTrack_2.wav", 4.0f, 247.0f);
        WriteTone(content / "MusicTrack/RaceTrack_1.wav", 4.0f, 330.0f);
        WriteTone(content / "MusicTrack/RaceTrack_2.wav", 4.0f, 370.0f);
        WriteTone(content / "Sounds/beep.wav", 0.5f, 880.0f);
        WriteTone(content / "Sounds/boop.wav", 0.5f, 440.0f);
        WriteTone(content / "Sounds/sfx_click.wav", 0.1f, 2000.0f);
        engine::Resources::SetContentFolder(content);
        engine::PlayerPrefs::UseFile(folder / "preferences.json");
        // The players' statics live for the process: start every test from a fresh run.
        MusicManager::currrentClip.reset();
        MusicManager::currentScale = MusicManager::kMenuScale;
        SoundManager::allSounds.clear();
        SoundManager::soundObjList.clear();
        engine::GameObject::Create("listener").AddComponent<engine::AudioListener>();
    }
    // This body runs before the members are destroyed, so the global paths are cleared while the
    // folder still exists.
    ~SoundScene() {
        engine::Resources::SetContentFolder({});
        engine::PlayerPrefs::UseFile({});
    }
    SoundScene(const SoundScene&) = delete;
    SoundScene& operator=(const SoundScene&) = delete;

    void Frame() { runtime.Step(kFrame); }
    void Run(float seconds) { runtime.Run(seconds, kFrame); }
};

}  // namespace sound_testing
