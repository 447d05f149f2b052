/*
 * Drives the music player frame by frame and checks the volume, clip and position that result. The
 * fixture gives the player an audio source and a seeded generator. Record makes a call and samples
 * the source after each frame, At and First search those samples, and NextTrack foretells the
 * coming pick. Tracks are started through static calls that act on the player in the scene, and
 * the current clip and scale are static too.
 */
#include "game/frontend/kit/sound/music_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/loop/time.h"
#include "tests/game/frontend/kit/sound/sound_scene.h"

using namespace sound_testing;

namespace {

struct Moment {
    float at;  // seconds since the call
    float volume;
    bool playing;
    // Taken from the static current clip, not from the source, and empty while there is none.
    std::string clip;
    float position;
};

class MusicManagerTest : public ::testing::Test {
protected:
    MusicManagerTest() {
        engine::GameObject& object = engine::GameObject::Create("MusicManager");
        source = &object.AddComponent<engine::AudioSource>();
        // Nothing may play before a test asks for it, or the first switch would start with a fade
        // out of another clip.
        source->playOnAwake = false;
        player = &object.AddComponent<MusicManager>();
        // The player draws from the fixture's own generator, which is what lets NextTrack foresee
        // its picks and a test reseed it.
        player->random = &random;
        scene.Frame();
    }
    // The time scale is global. Resetting it here also covers a test that an assertion ends early.
    ~MusicManagerTest() override { engine::Time::SetTimeScale(1.0f); }

    // Runs `seconds` after `call`, recording the source every frame.
    std::vector<Moment> Record(const std::function<void()>& call, float seconds) {
        call();
        std::vector<Moment> moments;
        // The first sample is one frame after the call and the last lies below `seconds`, so the
        // state right after the call is not recorded.
        for (float t = kFrame; t < seconds; t += kFrame) {
            scene.Frame();
            moments.push_back({t, source->volume, source->isPlaying(),
                               MusicManager::currrentClip ? MusicManager::currrentClip->name() : "",
                               source->time()});
        }
        return moments;
    }
    // Returns the first sample at or after `at`, with a little slack for the rounding that builds
    // up in summed frame times. A time past the end gives the last sample. The list must not be
    // empty.
    static const Moment& At(const std::vector<Moment>& moments, float at) {
        for (const Moment& m : moments)
            if (m.at >= at - 1e-4f) return m;
        return moments.back();
    }
    // The first moment after `from` that passes the check.
    static std::optional<float> First(const std::vector<Moment>& moments, float from,
                                      const std::function<bool(const Moment&)>& check) {
        for (const Moment& m : moments)
            if (m.at >= from && check(m)) return m.at;
        return std::nullopt;
    }
    // The track the next pick chooses, from a copy of the generator.
    std::string NextTrack(const char* prefix) const {
        // Drawing from a copy leaves the player's generator untouched. The range has to be the one
        // the player draws with, or the foretold name and the played one part ways.
        engine::Random copy = random;
        return prefix + std::to_string(copy.Range(1, 3));
    }

    SoundScene scene;
    engine::Random random{7};
    engine::AudioSource* source = nullptr;
    MusicManager* player = nullptr;
};

TEST_F(MusicManagerTest, GarageRaceAndBackSwitchOnTheFadeTimeline) {
    ASSERT_FLOAT_EQ(MusicManager::Volume(), 0.75f) << "a fresh install plays music at 0.75";
    struct Switch {
        const char* label;
        void (*call)();
        const char* prefix;
        // Multiplies the music volume: in the race 0.75 * 0.3 = 0.225.
        float scale;
    };
    const Switch switches[] = {
        {"first garage track", &MusicManager::PlayGarageTrack, MusicManager::kGarageTrackPath,
         1.0f},
        {"into the race", &MusicManager::PlayRaceTrack, MusicManager::kRaceTrackPath, 0.3f},
        {"back to the garage", &MusicManager::PlayGarageTrack, MusicManager::kGarageTrackPath,
         1.0f},
    };
    std::string previous;
    float previousVolume = 0.0f;
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.label);
        // Has to come before Record, because the recorded call uses up the draw.
        const std::string track = NextTrack(s.prefix);
        const float full = 0.75f * s.scale;
        const auto moments = Record(s.call, 1.5f);
        EXPECT_FLOAT_EQ(MusicManager::currentScale, s.scale);
        // 0.05 s out, then (for another track) 0.55 s stopped, then 0.25 s in.
        const float silentUntil = previous.empty() || previous == track ? 0.05f : 0.60f;
        if (!previous.empty()) {
            // 0.02 s lies inside the 0.05 s fade out, so the old track still plays but is already
            // quieter than when it settled.
            EXPECT_TRUE(At(moments, 0.02f).playing) << "the old track fades out first";
            EXPECT_LT(At(moments, 0.02f).volume, previousVolume);
        }
        const auto resumed =
            First(moments, 0.0f, [&](const Moment& m) { return m.playing && m.clip == track; });
        ASSERT_TRUE(resumed.has_value());
        EXPECT_NEAR(*resumed, silentUntil, 0.05f);
        // Only a change of track has the gap, from 0.05 s to 0.60 s, and 0.3 s falls in the middle
        // of it.
        if (silentUntil > 0.3f) {
            EXPECT_FALSE(At(moments, 0.3f).playing) << "stopped between the tracks";
            EXPECT_EQ(At(moments, 0.3f).clip, previous) << "the old clip goes at the gap's end";
        }
        // The clip is checked as well as the volume, because the old track may be louder than the
        // new target: on the way into the race it starts at 0.75, far above 0.225.
        const auto reached = First(moments, 0.0f, [&](const Moment& m) {
            return m.clip == track && m.volume >= full - 1e-4f;
        });
        ASSERT_TRUE(reached.has_value());
        // Full volume is due at 0.05 + 0.25 = 0.30 s without a gap and at 0.60 + 0.25 = 0.85 s
        // with one.
        EXPECT_NEAR(*reached, silentUntil + 0.25f, 0.06f);
        const Moment& settled = moments.back();
        EXPECT_TRUE(settled.playing);
        EXPECT_NEAR(settled.volume, full, 1e-4f);
        // After a gap the new track has played for about 1.5 - 0.60 = 0.9 s, so a position beyond
        // 0.95 would mean it did not begin at zero.
        EXPECT_LT(settled.position, 1.5f - silentUntil + 0.05f) << "played from the start";
        previous = track;
        previousVolume = settled.volume;
    }
}

TEST_F(MusicManagerTest, FadesRunOnRealTimeWhileTheGameIsStopped) {
    Record([] { MusicManager::PlayRaceTrack(); }, 1.0f);
    // Scaled time stands still from here on, so the fades and the gap can only finish if they are
    // timed by the unscaled clock.
    engine::Time::SetTimeScale(0.0f);  // a full-screen advert
    const std::string track = NextTrack(MusicManager::kGarageTrackPath);
    const auto moments = Record([] { MusicManager::PlayGarageTrack(); }, 1.5f);
    EXPECT_EQ(moments.back().clip, track);
    EXPECT_NEAR(moments.back().volume, 0.75f, 1e-4f);
}

TEST_F(MusicManagerTest, TheSameTrackRestartsFromTheBeginningAndInitLeavesItAlone) {
    // A generator whose next two picks agree, so the garage asks for the track it plays.
    for (uint32_t seed = 0;; ++seed) {
        engine::Random probe(seed);
        if (probe.Range(1, 3) == probe.Range(1, 3)) {
            // The probe has used up its draws, so the shared generator is set to the start of the
            // same seed and will repeat the matching pair.
            random.InitState(seed);
            break;
        }
    }
    Record([] { MusicManager::PlayGarageTrack(); }, 2.0f);
    const engine::AudioClipPtr playing = MusicManager::currrentClip;
    // Two seconds less the 0.05 s before the track starts.
    EXPECT_NEAR(source->time(), 1.95f, 0.1f);

    const auto untouched = Record([&] { MusicManager::Init(playing); }, 0.3f);
    EXPECT_NEAR(untouched.back().volume, 0.75f, 1e-4f);
    // About 1.95 + 0.3 = 2.25 s if left alone; a restart would leave the position below 0.3.
    EXPECT_GT(untouched.back().position, 2.1f) << "Init with the playing clip changes nothing";

    const auto restarted = Record([] { MusicManager::PlayGarageTrack(); }, 0.5f);
    EXPECT_EQ(MusicManager::currrentClip, playing);
    EXPECT_TRUE(restarted.back().playing);
    EXPECT_LT(restarted.back().position, 0.5f) << "restarted from the beginning";
}

TEST_F(MusicManagerTest, SliderAtZeroPausesAndRaisingItResumes) {
    Record([] { MusicManager::PlayGarageTrack(); }, 1.0f);
    player->SetVolume(0.0f);
    scene.Run(0.5f);
    EXPECT_FALSE(source->isPlaying());
    // Read after the pause, so that time spent paused would show up in the comparison at the end.
    const float heldAt = source->time();
    player->SetVolume(0.5f);
    scene.Run(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->volume, 0.5f, 1e-6f);
    EXPECT_NEAR(source->time(), heldAt + 0.5f, 0.1f) << "resumed where it paused";
}

TEST(MusicManagerWithoutPlayer, StaticOperationsDoNothing) {
    SoundScene scene;
    MusicManager::PlayGarageTrack();
    MusicManager::ScaleVolume(0.3f, 1.0f);
    MusicManager::Play("MusicTrack/RaceTrack_1");
    MusicManager::Stop(0.1f, true);
    // Running on for a second would also bring out work that one of the calls had put off to a
    // later frame.
    scene.Run(1.0f);
    EXPECT_FALSE(MusicManager::IsPlaying());
    EXPECT_EQ(MusicManager::currrentClip, nullptr);
    EXPECT_EQ(MusicManager::Transform(), nullptr);
}

}  // namespace
