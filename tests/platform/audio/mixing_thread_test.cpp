/*
 * Exercises the mixer under two kinds of clock: a free-running second thread, and the game loop
 * driving a null device. In the first test a device thread keeps pulling blocks from audio.Mix
 * while the test thread edits, starts and pauses sources and steps frames. The second has no extra
 * thread, since running the loop also moves playback on.
 */
#include <gtest/gtest.h>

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
        music.pitch = 0.5f + static_cast<float>(frame % 7) * 0.25f;
        Frame();
    }
    // This last frame hands the stops to the mixer while the device thread still pulls blocks.
    // Joining before Mix(256) leaves the test thread as its sole caller.
    music.Stop();
    effects.Stop();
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
    // 0.05 s is half of the shot's length. The following 0.5 s takes it past its end and the loop
    // to 0.55 s.
    runtime.Run(3 * kFrame);
    EXPECT_TRUE(shot.isPlaying());
    runtime.Run(0.5f);
    EXPECT_FALSE(shot.isPlaying());
    EXPECT_NEAR(loop.time(), 0.55f, 2 * kFrame);
    EXPECT_EQ(device.Render(16).size(), 32u);
}

}  // namespace
