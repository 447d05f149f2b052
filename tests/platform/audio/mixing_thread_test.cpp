/*
 * Runs the audio system against a device, first a real thread that mixes as fast as it can, then a
 * null device driven by the loop clock. The threaded test changes sources on the game side while
 * mixing goes on, and looks at the output for broken numbers. The null device tests check that
 * playback time and endings follow the loop, whether the output is mixed or skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/null_audio_device.h"
#include "tests/platform/audio/audio_test_scene.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

TEST_F(AudioTest, MixingThreadAndGameThreadShareSourcesSafely) {
    AudioSource& music = Source(Constant(0.1f, 4800));
    music.loop = true;
    AudioSource& effects = Source(Constant(0.2f, 300), Vector3(0, 0, 5));
    effects.spatialBlend = 1.0f;
    std::atomic<bool> running{true};
    std::atomic<bool> finite{true};
    // One buffer is 256 stereo frames, so 512 floats. The main thread does not call Mix until this
    // thread has been joined.
    std::thread device([&] {
        std::vector<float> out(512);
        while (running) {
            audio.Mix(out.data(), 256);
            for (float v : out) finite = finite && std::isfinite(v);
        }
    });
    for (int frame = 0; frame < 240; ++frame) {
        if (frame % 3 == 0) effects.PlayOneShot(effects.clip, 0.5f);
        if (frame % 40 == 0) music.Play();
        if (frame % 40 == 20) music.Pause();
        effects.transform().SetPosition(Vector3(0, 0, static_cast<float>(frame % 20)));
        // The pitch steps through 0.5 to 2.0 in quarters, so the mixer keeps meeting a changed
        // rate in the middle of the clip.
        music.pitch = 0.5f + static_cast<float>(frame % 7) * 0.25f;
        Frame();
    }
    music.Stop();
    effects.Stop();
    // The stops reach the mixer with this frame; without it the buffer mixed below could still
    // hold sound.
    Frame();
    running = false;
    device.join();

    EXPECT_TRUE(finite);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(effects.isPlaying());
    const std::vector<float> after = Mix(256);
    EXPECT_FLOAT_EQ(after[0], 0.0f);
    EXPECT_FLOAT_EQ(after[511], 0.0f);
}

TEST_F(AudioTest, NullDeviceOnTheLoopClockLetsSoundsEndOnTime) {
    NullAudioDevice device(audio, runtime);
    AudioSource& shot = Source(nullptr);
    AudioSource& loop = Source(Ramp(48000));
    loop.loop = true;
    loop.Play();
    shot.PlayOneShot(Constant(0.5f, 4800));  // 0.1 s
    // Three frames are 0.05 s, half of the shot's length. The next run brings the total to 0.55 s,
    // which is past its end but still inside the one-second loop.
    runtime.Run(3 * kFrame);
    EXPECT_TRUE(shot.isPlaying());
    runtime.Run(0.5f);
    EXPECT_FALSE(shot.isPlaying());
    EXPECT_NEAR(loop.time(), 0.55f, 2 * kFrame);
    EXPECT_EQ(device.Render(16).size(), 32u);
}

// Output nobody takes is not mixed, yet every voice moves on as if it were: the same place
// and the same ends, at any pitch. Once the tap is read or subscribed to, the output is mixed.
TEST_F(AudioTest, UnheardOutputIsSkippedWithTheVoicesWhereMixingWouldLeaveThem) {
    NullAudioDevice device(audio, runtime);
    struct Run {
        AudioSource* loop;
        AudioSource* shot;
    };
    const auto start = [&](float pitch) {
        Run run{&Source(Ramp(48000)), &Source(nullptr)};
        run.loop->loop = true;
        run.loop->pitch = pitch;
        run.loop->Play();
        run.shot->pitch = pitch;
        run.shot->PlayOneShot(Constant(0.5f, 9600));  // 0.2 s at pitch 1
        return run;
    };
    for (const float pitch : {0.5f, 1.0f, 1.37f, 2.0f}) {
        SCOPED_TRACE(pitch);
        const Run skipped = start(pitch);
        runtime.Run(0.5f);
        // The skipped run is the reference for the mixed one. At pitch 0.5 the shot lasts 0.4 s
        // and at 2.0 only 0.1 s, so it has ended by now at each pitch, while the loop has moved
        // 0.25 to 1 s.
        const bool shotSkipped = skipped.shot->isPlaying();
        const float loopSkipped = skipped.loop->time();
        EXPECT_FALSE(audio.outputTap().heard());
        // Stopped so that the mixed run below has only its own loop to play.
        skipped.loop->Stop();

        audio.outputTap().Subscribe();
        const Run mixed = start(pitch);
        runtime.Run(0.5f);
        EXPECT_EQ(mixed.shot->isPlaying(), shotSkipped);
        EXPECT_NEAR(mixed.loop->time(), loopSkipped, 1e-3f);
        std::vector<float> heard(4800);
        audio.outputTap().Read(heard, 0);
        EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.1f);
        mixed.loop->Stop();
        audio.outputTap().Unsubscribe();
        // The read keeps the output mixed for a while after it.
        runtime.Run(0.1f);
        EXPECT_TRUE(audio.outputTap().heard());
        // Long enough for the effect of the read to run out; the next pitch has to start with its
        // output unheard again.
        runtime.Run(2.5f);
        EXPECT_FALSE(audio.outputTap().heard());
    }
}

}  // namespace
