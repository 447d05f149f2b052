/*
 * Checks that the music and sound volumes survive a store and a reload, and that unusable stored
 * values give way to the maxima, 0.75 for music and 1.0 for sound. Players puts both managers into
 * a SoundScene and steps one frame, in which they start and read their preferences. The volumes
 * are static, so each test first moves them away from the value it expects; otherwise a load that
 * did nothing would pass.
 */
#include "game/frontend/kit/sound/volume_preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/kit/sound/sound_scene.h"

using namespace sound_testing;

namespace {

// Both players started in one scene, with their volume labels.
struct Players {
    MusicManager* music = nullptr;
    SoundManager* sounds = nullptr;
    engine::Text* musicLabel = nullptr;
    engine::Text* soundLabel = nullptr;

    explicit Players(SoundScene& scene) {
        engine::GameObject& m = engine::GameObject::Create("MusicManager");
        // Switched off so that the source does not start playing by itself when the scene runs.
        m.AddComponent<engine::AudioSource>().playOnAwake = false;
        music = &m.AddComponent<MusicManager>();
        musicLabel = &engine::GameObject::Create("musicText").AddComponent<engine::Text>();
        music->musicText = musicLabel;
        engine::GameObject& s = engine::GameObject::Create("SoundManager");
        sounds = &s.AddComponent<SoundManager>();
        soundLabel = &engine::GameObject::Create("soundText").AddComponent<engine::Text>();
        sounds->SoundText = soundLabel;
        // The labels are assigned before this frame, so the managers already have them when they
        // start.
        scene.Frame();
    }
};

TEST(VolumePreferences, VolumesRoundTripThroughTheirKeys) {
    SoundScene scene;
    {
        // Players holds plain pointers and has no destructor, so the end of this block does not
        // destroy the game objects it made.
        Players fresh(scene);
        EXPECT_FLOAT_EQ(MusicManager::Volume(), 0.75f);
        EXPECT_FLOAT_EQ(SoundManager::Volume(), 1.0f);
        int musicEvents = 0, soundEvents = 0;
        const auto music = MusicManager::OnVolumeChanged.Subscribe([&](float) { ++musicEvents; });
        const auto sound = fresh.sounds->_OnVolumeChanged.Subscribe([&](float) { ++soundEvents; });
        // These calls repeat the current values, so the counters must stay at zero before the real
        // changes below.
        MusicManager::Volume(0.75f);
        SoundManager::Volume(1.0f);
        EXPECT_EQ(musicEvents + soundEvents, 0) << "an unchanged value raises nothing";
        MusicManager::Volume(0.3f);
        SoundManager::Volume(0.625f);
        EXPECT_EQ(musicEvents, 1);
        EXPECT_EQ(soundEvents, 1);
        EXPECT_EQ(fresh.musicLabel->text(), "40") << "0.3 of a 0.75 maximum";
        EXPECT_EQ(fresh.soundLabel->text(), "62") << "62.5 rounds to the even 62";
        // The handlers capture the two counters by reference, so they have to go before the block
        // ends and the counters with it.
        MusicManager::OnVolumeChanged.Unsubscribe(music);
        fresh.sounds->_OnVolumeChanged.Unsubscribe(sound);
    }
    // Another run: fresh statics (set against a scratch file), then the saved file again.
    engine::PlayerPrefs::UseFile(scene.folder / "scratch.json");
    // These writes land in the scratch file and leave 0.3 and 0.625 in the saved one. With the
    // statics back at the maxima, the values read below can only come from that file.
    MusicManager::Volume(0.75f);
    SoundManager::Volume(1.0f);
    engine::PlayerPrefs::UseFile(scene.folder / "preferences.json");
    Players again(scene);
    EXPECT_FLOAT_EQ(MusicManager::Volume(), 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::Volume(), 0.625f);
}

TEST(VolumePreferences, UnusableStoredValuesFallBackToTheMaximumWithALogLine) {
    struct Case {
        const char* label;
        std::function<void(std::string_view key)> store;
    };
    // The first two rows store the wrong type, the rest a float that is not finite or lies outside
    // the range. The integer 1 would be a valid sound volume as a number, so it is its type that
    // gets it refused.
    const Case cases[] = {
        {"text", [](std::string_view key) { engine::PlayerPrefs::SetString(key, "loud"); }},
        {"an integer", [](std::string_view key) { engine::PlayerPrefs::SetInt(key, 1); }},
        {"NaN",
         [](std::string_view key) {
             engine::PlayerPrefs::SetFloat(key, std::numeric_limits<float>::quiet_NaN());
         }},
        {"infinite",
         [](std::string_view key) {
             engine::PlayerPrefs::SetFloat(key, std::numeric_limits<float>::infinity());
         }},
        {"negative", [](std::string_view key) { engine::PlayerPrefs::SetFloat(key, -0.5f); }},
        {"above the maximum",
         [](std::string_view key) { engine::PlayerPrefs::SetFloat(key, 3.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new scene for each row brings a new preferences file, so nothing stored by the row
        // before is left.
        SoundScene scene;
        // Away from the maxima first, so falling back shows.
        MusicManager::Volume(0.1f);
        SoundManager::Volume(0.1f);
        // The bad values go in after the Volume calls, which write to the same keys and would
        // otherwise replace them.
        c.store(kMusicVolumeKey);
        c.store(kSoundVolumeKey);
        // Capturing starts before the players do, because the warnings are logged while they read
        // their volumes.
        engine::LogCapture log;
        Players players(scene);
        EXPECT_FLOAT_EQ(MusicManager::Volume(), 0.75f);
        EXPECT_FLOAT_EQ(SoundManager::Volume(), 1.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[MusicManager] stored volume"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SoundManager] stored volume"));
    }
}

}  // namespace
