/*
 * Tests AudioSource by listening to the mixed output. The shared scene supplies the listener, the
 * clip makers and two steps that the tests alternate: Frame runs the game side, which passes on
 * the state of the sources, and Mix renders the next samples. Constant clips reveal gain, ramps
 * reveal the playback position and sines reveal pitch. Since Mix moves playback forward, the order
 * and length of the calls decide the expected numbers.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_synth.h"
#include "platform/core/log.h"
#include "platform/math/quaternion.h"
#include "tests/platform/audio/audio_test_scene.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

// The clip rate, pitch and approach speed together decide the frequency to be heard from a 375 Hz
// sine.
struct PitchCase {
    const char* label;
    int clipRate;
    float pitch;
    float approachSpeed;  // towards the listener, 3D
    float expectedHz;
};

class PitchTest : public AudioTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchTest, ClipPlaysAtItsRateTimesPitchAndDoppler) {
    const PitchCase& c = GetParam();
    // 375 Hz: a whole number of frames per cycle at both rates, so the loop is seamless.
    AudioSource& source =
        Source(MakeSineClip("sine", 375.0f, 1.0f, 0.5f, c.clipRate), Vector3(0.0f, 0.0f, 50.0f));
    source.loop = true;
    source.pitch = c.pitch;
    // Only the moving row is made 3D. Its minimum distance of 100 exceeds the 50 between source
    // and listener, so roll-off does not weaken the tone.
    if (c.approachSpeed != 0.0f) {
        source.spatialBlend = 1.0f;
        source.minDistance = 100.0f;
    }
    source.Play();
    Frame();
    // The speed is given only through movement: the source comes nearer by one frame's worth of
    // travel between two frames.
    source.transform().SetPosition(Vector3(0.0f, 0.0f, 50.0f - c.approachSpeed * kFrame));
    Frame();
    const float heard = MeasuredFrequency(Channel(Mix(9600), 0));
    // The tolerance is 0.2 percent, or 0.75 Hz at 375 Hz.
    EXPECT_NEAR(heard, c.expectedHz, c.expectedHz * 0.002f) << c.label;
}

// In the last row the Doppler factor is 343 / (343 - 34.3), about 1.11, so 375 Hz is heard as
// about 416.7 Hz.
INSTANTIATE_TEST_SUITE_P(
    Audio, PitchTest,
    ::testing::Values(PitchCase{"pitch 1", 48000, 1.0f, 0.0f, 375.0f},
                      PitchCase{"pitch 2 doubles", 48000, 2.0f, 0.0f, 750.0f},
                      PitchCase{"pitch 0.5 halves", 48000, 0.5f, 0.0f, 187.5f},
                      PitchCase{"a 24 kHz clip keeps its tune", 24000, 1.0f, 0.0f, 375.0f},
                      PitchCase{"24 kHz at pitch 2", 24000, 2.0f, 0.0f, 750.0f},
                      PitchCase{"approaching at a tenth of the speed of sound", 48000, 1.0f, 34.3f,
                                375.0f * 343.0f / (343.0f - 34.3f)}));

// left and right are the expected factors on the clip's constant 0.5, not the sample values
// themselves.
struct GainCase {
    const char* label;
    float volume;
    bool mute;
    float spatialBlend;
    AudioRolloffMode mode;
    float minDistance;
    float maxDistance;
    Vector3 position;
    float listenerYaw;
    float left;
    float right;
};

class GainTest : public AudioTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(GainTest, VolumeRollOffAndPanScaleTheOutput) {
    const GainCase& c = GetParam();
    listener.transform().SetRotation(Quaternion::Euler(0.0f, c.listenerYaw, 0.0f));
    AudioSource& source = Source(Constant(0.5f, 4800), c.position);
    source.loop = true;
    source.volume = c.volume;
    source.mute = c.mute;
    source.spatialBlend = c.spatialBlend;
    source.rolloffMode = c.mode;
    source.minDistance = c.minDistance;
    source.maxDistance = c.maxDistance;
    source.Play();
    Frame();
    const std::vector<float> out = Mix(512);
    EXPECT_NEAR(out[0], 0.5f * c.left, 1e-5f) << c.label;
    EXPECT_NEAR(out[1], 0.5f * c.right, 1e-5f) << c.label;
    // The output alternates left and right, so index 1022 is the left sample of the last of 512
    // frames; it shows that the gain holds through the block.
    EXPECT_NEAR(out[1022], 0.5f * c.left, 1e-5f) << c.label;
}

using Mode = AudioRolloffMode;
constexpr Mode kLog = AudioRolloffMode::Logarithmic;
constexpr Mode kLinear = AudioRolloffMode::Linear;

// Logarithmic roll-off is min / distance, so 1 / 4 gives 0.25, and beyond the maximum it stays at
// 1 / 50 = 0.02. Linear falls from min to max: (250 - 126) / (250 - 2) = 0.5. A half blend lies
// midway between 2D and 3D: (1 + 0.25) / 2 = 0.625. The panning rows use a minimum of 10 at
// distance 3, so only direction counts.
INSTANTIATE_TEST_SUITE_P(
    Audio, GainTest,
    ::testing::Values(
        GainCase{
            "2D ignores distance", 0.5f, false, 0.0f, kLog, 1, 500, {0, 0, 100}, 0, 0.5f, 0.5f},
        GainCase{"mute", 1.0f, true, 0.0f, kLog, 1, 500, {0, 0, 1}, 0, 0.0f, 0.0f},
        GainCase{"volume above 1 counts as 1", 3.0f, false, 0.0f, kLog, 1, 500, {}, 0, 1, 1},
        GainCase{"log inside min", 1.0f, false, 1.0f, kLog, 2, 500, {0, 0, 1}, 0, 1, 1},
        GainCase{
            "log min over distance", 1.0f, false, 1.0f, kLog, 1, 500, {0, 0, 4}, 0, 0.25f, 0.25f},
        GainCase{
            "log holds beyond max", 1.0f, false, 1.0f, kLog, 1, 50, {0, 0, 100}, 0, 0.02f, 0.02f},
        GainCase{"linear midway", 1.0f, false, 1.0f, kLinear, 2, 250, {0, 0, 126}, 0, 0.5f, 0.5f},
        GainCase{
            "linear silent beyond max", 1.0f, false, 1.0f, kLinear, 2, 250, {0, 0, 300}, 0, 0, 0},
        GainCase{
            "volume times roll-off", 0.5f, false, 1.0f, kLinear, 0, 10, {0, 0, 5}, 0, 0.25f, 0.25f},
        GainCase{"half blend", 1.0f, false, 0.5f, kLog, 1, 500, {0, 0, 4}, 0, 0.625f, 0.625f},
        GainCase{"right of the listener", 1.0f, false, 1.0f, kLog, 10, 500, {3, 0, 0}, 0, 0, 1},
        GainCase{"turned round, it is on the left",
                 1.0f,
                 false,
                 1.0f,
                 kLog,
                 10,
                 500,
                 {3, 0, 0},
                 180,
                 1,
                 0},
        GainCase{"behind: both sides", 1.0f, false, 1.0f, kLog, 10, 500, {0, 0, -3}, 0, 1, 1},
        GainCase{
            "half blend pans half way", 1.0f, false, 0.5f, kLog, 10, 500, {3, 0, 0}, 0, 0.5f, 1}));

TEST_F(AudioTest, OneShotEndsByItselfOverTheClipThatKeepsPlaying) {
    AudioSource& source = Source(Constant(0.25f, 48000));
    source.loop = true;
    source.Play();
    // Adds to the looping clip instead of replacing it: 0.25 + 1.0 * 0.5 = 0.75 for 480 frames,
    // then 0.25 again.
    source.PlayOneShot(Constant(1.0f, 480), 0.5f);
    Frame();
    const std::vector<float> left = Channel(Mix(1024), 0);
    EXPECT_FLOAT_EQ(left[0], 0.75f);
    EXPECT_FLOAT_EQ(left[479], 0.75f);
    EXPECT_FLOAT_EQ(left[480], 0.25f);
    EXPECT_TRUE(source.isPlaying());

    Mix(1);  // its report, older than the commands below, must not end the new one-shot
    source.Stop();
    source.PlayOneShot(Constant(1.0f, 480));
    EXPECT_TRUE(source.isPlaying());
    Frame();
    const std::vector<float> alone = Channel(Mix(1024), 0);
    EXPECT_FLOAT_EQ(alone[479], 1.0f);
    EXPECT_FLOAT_EQ(alone[480], 0.0f);
    // Stop ended the loop, so once the one-shot has run out nothing keeps the source playing.
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PauseAndResumeContinueWhereTheyStopped) {
    // A paused source may be resumed with UnPause or with Play, and both must go on from the same
    // sample.
    for (bool resumeWithPlay : {false, true}) {
        AudioSource& source = Source(Ramp(4800));
        source.Play();
        Frame();
        // Sample i of the ramp is i / length, so the value heard names the position: after 1000
        // frames the last one is 999.
        EXPECT_FLOAT_EQ(Channel(Mix(1000), 0)[999], 999.0f / 4800.0f);

        source.Pause();
        EXPECT_FALSE(source.isPlaying());
        Frame();
        EXPECT_FLOAT_EQ(Channel(Mix(500), 0)[499], 0.0f);
        // The 500 frames mixed during the pause do not count; the position stays at 1000.
        EXPECT_EQ(source.timeSamples(), 1000);

        resumeWithPlay ? source.Play() : source.UnPause();
        EXPECT_TRUE(source.isPlaying());
        Frame();
        EXPECT_FLOAT_EQ(Channel(Mix(500), 0)[0], 1000.0f / 4800.0f) << resumeWithPlay;
        // 1000 frames before the pause and 500 after it make 1500.
        EXPECT_NEAR(source.time(), 1500.0f / 48000.0f, 1e-6f);
        // Silences this source, which would otherwise still be in the mix on the second pass.
        source.Stop();
    }
}

TEST_F(AudioTest, LoopWrapsAndAClipWithoutLoopEnds) {
    for (bool loop : {true, false}) {
        AudioSource& source = Source(Ramp(100));
        source.loop = loop;
        source.Play();
        Frame();
        const std::vector<float> left = Channel(Mix(250), 0);
        for (int i = 0; i < 250; ++i) {
            // The looping clip repeats every 100 frames without a gap; the other gives zeros from
            // frame 100 on.
            const float expected = loop || i < 100 ? static_cast<float>(i % 100) / 100.0f : 0.0f;
            ASSERT_FLOAT_EQ(left[i], expected) << "loop " << loop << " frame " << i;
        }
        EXPECT_EQ(source.isPlaying(), loop);
        // 250 frames over a clip of 100 leave the loop at 50, while a clip that has ended goes
        // back to 0.
        EXPECT_EQ(source.timeSamples(), loop ? 50 : 0);
        source.Stop();
    }
}

TEST_F(AudioTest, TimeSetWhileStoppedIsWherePlayStartsAndIsKeptInsideTheClip) {
    AudioSource& source = Source(Ramp(48000));
    // Half a second at 48000 Hz is sample 24000, where the ramp reads 0.5.
    source.SetTime(0.5f);
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    source.Play();
    Frame();
    EXPECT_FLOAT_EQ(Channel(Mix(10), 0)[0], 0.5f);

    LogCapture log;
    source.SetTime(3.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside the clip"));
    // 3 s lies past the end of this one-second clip, so the position becomes its last sample,
    // 47999, and not 0.
    EXPECT_EQ(source.timeSamples(), 47999);
    Frame();
    EXPECT_FLOAT_EQ(Channel(Mix(1), 0)[0], 47999.0f / 48000.0f);
}

TEST_F(AudioTest, ListenerVolumeScalesAndPauseHoldsEverySource) {
    AudioSource& source = Source(Ramp(48000));
    source.Play();
    AudioListener::SetVolume(0.5f);
    Frame();
    const std::vector<float> settled = Channel(Mix(1000), 0);
    // The last frame is compared, by which time the new listener volume has settled.
    EXPECT_FLOAT_EQ(settled[999], 0.5f * 999.0f / 48000.0f);

    AudioListener::SetPause(true);
    Frame();
    EXPECT_FLOAT_EQ(Channel(Mix(100), 0)[99], 0.0f);
    AudioListener::SetPause(false);
    Frame();
    // Playback goes on at sample 1000: the 100 frames mixed while paused used up nothing of the
    // clip.
    EXPECT_FLOAT_EQ(Channel(Mix(1), 0)[0], 0.5f * 1000.0f / 48000.0f);
}

TEST_F(AudioTest, DisabledSourceRefusesToPlayAndDisablingStops) {
    AudioSource& source = Source(Constant(1.0f, 48000));
    source.SetEnabled(false);
    LogCapture log;
    source.Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot play"));
    EXPECT_FALSE(source.isPlaying());

    source.SetEnabled(true);  // playOnAwake
    EXPECT_TRUE(source.isPlaying());
    Frame();
    EXPECT_FLOAT_EQ(Mix(1)[0], 1.0f);
    // Deactivating the object must stop the source just as disabling the component does.
    source.gameObject().SetActive(false);
    Frame();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(Mix(VoiceMixer::kRampFrames)[0], 0.0f);
}

TEST_F(AudioTest, WithoutAListenerNothingIsHeard) {
    listener.SetEnabled(false);
    AudioSource& source = Source(Constant(1.0f, 48000));
    source.Play();
    LogCapture log;
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No audio listener"));
    // Two frames ran without a listener but left a single line, so the warning is not repeated
    // every frame.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AudioTest, DestroyedSourceFallsSilent) {
    AudioSource& source = Source(Constant(1.0f, 48000));
    source.Play();
    Frame();
    EXPECT_FLOAT_EQ(Mix(1)[0], 1.0f);
    Object::Destroy(&source.gameObject());
    // Frames run between Destroy and the check, so both the removal and the silence have reached
    // the mix before it is read.
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
}

}  // namespace
