// The shipped music and effects, checked by analysis since nobody here can listen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/frontend/kit/sound/audio_listener_target.h"
#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "game/frontend/kit/sound/sound_players.h"
#include "platform/audio/audio_resources.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/ogg_reader.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/template.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/tween/tween_manager.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

// Turns an amplitude into decibels relative to 1.0: 0.1 gives -20. The floor of 1e-9 makes silence
// -180 instead of minus infinity.
float Decibels(double value) {
    return static_cast<float>(20.0 * std::log10(std::max(value, 1e-9)));
}

// The largest absolute sample over all channels; a clip without samples gives 0.
float Peak(const engine::AudioClip& clip) {
    float peak = 0.0f;
    for (float sample : clip.data()) peak = std::max(peak, std::fabs(sample));
    return peak;
}

// Loudness of a stretch of the clip, averaged over its channels. `from` and `count` are in frames,
// one sample per channel, and a negative count means up to the end. The stretch must lie inside
// the clip and hold at least one frame, since the sum is divided by its size.
float RmsDecibels(const engine::AudioClip& clip, int from = 0, int count = -1) {
    if (count < 0) count = clip.samples() - from;
    double sum = 0.0;
    for (int i = from; i < from + count; ++i)
        for (int c = 0; c < clip.channels(); ++c) sum += std::pow(clip.Sample(i, c), 2.0f);
    return Decibels(std::sqrt(sum / (static_cast<double>(count) * clip.channels())));
}

// The order matters: both garage tracks come first, then both race tracks, and the loudness
// comparison below picks them by index.
std::vector<std::string> MusicPaths() {
    std::vector<std::string> paths;
    for (const char* prefix : {MusicManager::kGarageTrackPath, MusicManager::kRaceTrackPath})
        for (int n = 1; n <= 2; ++n) paths.push_back(prefix + std::to_string(n));
    return paths;
}

// Where nothing may hear the sound, a track is only opened: it knows its length at once and
// decodes, to the same samples, when it is first mixed or read.
TEST(SoundContent, ATrackDecodedWhenFirstNeededIsTheTrackDecodedAtOnce) {
    const std::string path = std::string(MusicManager::kRaceTrackPath) + "1";
    const engine::AudioClipPtr now = engine::LoadAudioClip(path);
    engine::AudioClip::SetDefersDecoding(true);
    const engine::AudioClipPtr later = engine::LoadAudioClip(path);
    // Switched back before the first assertion, so that a failure cannot leave deferred decoding
    // on for the tests that follow.
    engine::AudioClip::SetDefersDecoding(false);
    ASSERT_NE(now, nullptr);
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(now->decoded());
    EXPECT_FALSE(later->decoded());
    EXPECT_EQ(later->samples(), now->samples());
    EXPECT_EQ(later->channels(), now->channels());
    EXPECT_FLOAT_EQ(later->length(), now->length());
    const engine::AudioClipPtr renamed = engine::AudioClip::Renamed(later, "renamed");
    // Reading through the renamed clip is what sets off the decoding that the next line looks for
    // on the other one.
    const std::span<const float> samples = renamed->data();
    EXPECT_TRUE(later->decoded());  // one decoding serves both names
    // The sizes must agree before the comparison, because std::equal reads as many values from the
    // second range as the first one holds.
    ASSERT_EQ(samples.size(), now->data().size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), now->data().begin()));
}

TEST(SoundContent, EveryEffectIsAShortMonoClipWithoutClippingOrSilence) {
    // Walks the game's own effect table, so an effect added there is checked without a change
    // here.
    for (const SoundFXClip& entry : SoundFXClips()) {
        SCOPED_TRACE(entry.path);
        const engine::AudioClipPtr clip = engine::LoadAudioClip(entry.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        // The 441-frame window below rests on this rate: 441 / 22050 = 0.02 s.
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_GT(clip->length(), 0.04f);
        EXPECT_LT(clip->length(), 5.0f);
        EXPECT_LT(Peak(*clip), 0.99f);
        EXPECT_GT(RmsDecibels(*clip), -30.0f);
        // Sounds start at once and end at silence, so no edge clicks.
        EXPECT_GT(RmsDecibels(*clip, 0, 441), -40.0f) << "the first 20 ms are heard";
        EXPECT_LT(std::fabs(clip->Sample(clip->samples() - 1, 0)), 0.01f);
    }
}

TEST(SoundContent, MusicLoopsAreLongSeamlessAndGarageCalmerThanRace) {
    std::vector<float> loudness;
    for (const std::string& path : MusicPaths()) {
        SCOPED_TRACE(path);
        const engine::AudioClipPtr clip = engine::LoadAudioClip(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_GE(clip->length(), 30.0f);
        EXPECT_LT(Peak(*clip), 0.99f);
        // No gap: every 20 ms of the loop is heard.
        const int window = clip->frequency() / 50;
        // Zero stands for no window measured yet. It is replaced by 100 in the first comparison,
        // so that the first real loudness, say -20, becomes the minimum.
        float quietest = 0.0f;
        // Windows follow one another without overlap, and a remainder shorter than a window at the
        // end is not measured.
        for (int at = 0; at + window <= clip->samples(); at += window)
            quietest =
                std::min(quietest == 0.0f ? 100.0f : quietest, RmsDecibels(*clip, at, window));
        EXPECT_GT(quietest, -45.0f);
        // The seam: the step from the last frame to the first is one the music takes anyway.
        std::vector<float> steps;
        float seam = 0.0f;
        // Each channel is compared with itself. All steps go into one list, while the seam keeps
        // the larger jump of the two channels.
        for (int c = 0; c < 2; ++c) {
            for (int i = 1; i < clip->samples(); ++i)
                steps.push_back(std::fabs(clip->Sample(i, c) - clip->Sample(i - 1, c)));
            seam = std::max(seam,
                            std::fabs(clip->Sample(0, c) - clip->Sample(clip->samples() - 1, c)));
        }
        // The position of the 99th percentile. nth_element puts the right value there without
        // sorting millions of steps, and the seam must be smaller than it, so that the jump does
        // not stand out from the music.
        const size_t rank = steps.size() * 99 / 100;
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(rank),
                         steps.end());
        EXPECT_LT(seam, steps[rank]);
        loudness.push_back(RmsDecibels(*clip));
    }
    ASSERT_EQ(loudness.size(), 4u);
    // Even the louder garage track has to stay 1.5 dB below the quieter race track.
    EXPECT_LT(std::max(loudness[0], loudness[1]) + 1.5f, std::min(loudness[2], loudness[3]));
}

TEST(OggDecoding, DamagedStreamsAreRefusedOrCutWithALogLine) {
    const auto bytes =
        engine::ReadFileBytes(engine::Resources::ContentFolder() / "MusicTrack/GarageTrack_1.ogg");
    ASSERT_TRUE(bytes.has_value());
    const engine::AudioClipPtr whole = engine::DecodeOgg(*bytes, "whole");
    ASSERT_NE(whole, nullptr);
    {
        // Lives in its own block, so this capture has ended before the one for the holed stream
        // begins.
        engine::LogCapture log;
        const std::vector<uint8_t> noise(4096, 0x5A);
        EXPECT_EQ(engine::DecodeOgg(noise, "noise"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"noise\" not loaded"));
        // Too little of the stream to yield any sound, so the result is null and not a very short
        // clip.
        EXPECT_EQ(engine::DecodeOgg(std::span(*bytes).first(200), "headers"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"headers\" not loaded"));
    }
    const engine::AudioClipPtr half =
        engine::DecodeOgg(std::span(*bytes).first(bytes->size() / 2), "half");
    ASSERT_NE(half, nullptr);
    // Bytes and playing time need not run in proportion, so half the file is only asked to give
    // more than a quarter of the frames.
    EXPECT_GT(half->samples(), whole->samples() / 4);
    EXPECT_LT(half->samples(), whole->samples());
    // Compared exactly: cutting the end must not alter what was decoded before the cut.
    EXPECT_EQ(half->Sample(1000, 1), whole->Sample(1000, 1));

    // A piece lost from the middle: the decoder picks up after it.
    const std::span<const uint8_t> stream(*bytes);
    const size_t third = stream.size() / 3;
    // Keeps the 8000 lost bytes inside the file, with more than 8000 bytes on either side of them.
    ASSERT_GT(third, 8000u);
    std::vector<uint8_t> holed(stream.begin(), stream.begin() + third);
    const auto after = stream.subspan(third + 8000);
    holed.insert(holed.end(), after.begin(), after.end());
    engine::LogCapture log;
    const engine::AudioClipPtr mended = engine::DecodeOgg(holed, "holed");
    ASSERT_NE(mended, nullptr);
    // Stopping at the hole would leave roughly a third of the track, so nine tenths can only be
    // reached by decoding on after it.
    EXPECT_GT(mended->samples(), whole->samples() * 9 / 10);
    EXPECT_LT(mended->samples(), whole->samples());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "\"holed\": a page of the stream is missing"));
}

}  // namespace

namespace {

// The main scene's sound objects on the shipped content, as the game makes them.
TEST(SoundPlayers, BuiltOnTheShippedContentTheyPlayMusicAndEveryEffect) {
    // Preferences go to a throwaway folder, so the volumes are not those saved by an earlier run.
    // Declared first, the folder outlasts everything that writes to it.
    engine::testing_support::TempFolder folder;
    engine::PlayerPrefs::UseFile(folder / "preferences.json");
    // These are static and may still hold entries from other tests, which would upset the counts
    // below.
    MusicManager::currrentClip.reset();
    SoundManager::allSounds.clear();
    SoundManager::soundObjList.clear();
    {
        // The order of these four is fixed: the other three are built on the runtime and the
        // device on the audio system too. They are destroyed in reverse at the end of the block,
        // before the clean-up that follows it.
        engine::Runtime runtime;
        engine::TweenManager tweens{runtime};
        engine::AudioSystem audio{runtime};
        engine::NullAudioDevice device{audio, runtime};
        // Listens from the start: output nobody takes is not mixed.
        audio.outputTap().Subscribe();
        const SoundPlayers players = BuildSoundPlayers();
        AudioListenerTarget::LookTarget(&players.music->transform(), false);
        // The garage track decodes off the main thread and starts once it is ready.
        ASSERT_TRUE(players.music->defaultClipLoading.valid());
        // Blocks in real time, so the two simulated seconds below do not depend on how fast the
        // machine decodes.
        players.music->defaultClipLoading.wait();
        runtime.Run(2.0f);
        EXPECT_TRUE(MusicManager::IsPlaying()) << "the default garage track";
        EXPECT_EQ(SoundManager::soundObjList.size(), 10u);
        EXPECT_EQ(SoundManager::allSounds.size(), SoundFXClips().size());
        // Each entry names its slot by a pointer to member, so this confirms that every clip of
        // the table ended up in the effects object.
        for (const SoundFXClip& entry : SoundFXClips())
            EXPECT_NE(players.effects->*entry.field, nullptr) << entry.path;
        EXPECT_EQ(UISoundPlayer::Current(), players.effects);
        players.effects->readyGoSnd();
        players.effects->crashSnd();
        MusicManager::PlayRaceTrack();
        runtime.Run(2.5f);  // the effects are over by then
        EXPECT_TRUE(MusicManager::IsPlaying());
        EXPECT_TRUE(MusicManager::currrentClip->name().starts_with(MusicManager::kRaceTrackPath));
        // The race track is heard at 0.3 of the music volume.
        std::vector<float> heard(8192);
        audio.outputTap().Read(heard, 0);
        float peak = 0.0f;
        for (float sample : heard) peak = std::max(peak, std::fabs(sample));
        EXPECT_GT(peak, 0.02f);
        // Samples stay below 1.0, so at 0.75 * 0.3 the peak must stay below 0.225. The lower bound
        // above rules out silence.
        EXPECT_LT(peak, 0.75f * 0.3f);
    }
    engine::Templates::Clear();
    // Preferences are pointed away from the temporary folder before its destructor runs.
    engine::PlayerPrefs::UseFile({});
}

}  // namespace
