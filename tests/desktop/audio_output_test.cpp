/*
 * Checks how sound output starts with and without a device, and what still works when nobody
 * listens. Each test builds a Runtime and an AudioSystem and passes both to StartAudioOutput; in
 * the second, time moves only through runtime.Run, so play times follow from the steps given.
 */
#include "desktop/audio_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/output_recorder.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"

using namespace engine;

namespace {

// Picks SDL's audio driver for one test.
class AudioDriver {
public:
    // SDL looks the driver up in the environment when audio starts, so this object must be made
    // before the output. The last argument lets the name replace a value already set.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// What to start with, then what to expect: `device` is the expected hasDevice(), and `line` is a
// part of the log line.
struct StartCase {
    const char* label;
    const char* driver;
    bool headless;
    bool device;
    const char* line;
};

TEST(AudioOutput, StartsOnADeviceOrSilentlyWithOneLogLine) {
    // SDL's dummy driver needs no hardware, so the device case runs on any machine. The headless
    // case names it too, which shows that the flag alone is enough to go silent.
    const StartCase cases[] = {
        {"headless", "dummy", true, false, "headless: no sound device, running silent"},
        {"no such driver", "mc_no_such_driver", false, false, "no sound device ("},
        {"a device", "dummy", false, true, "sound output on dummy"},
    };
    for (const StartCase& c : cases) {
        AudioDriver driver(c.driver);
        Runtime runtime;
        AudioSystem audio(runtime);
        // Made after the runtime and audio system, so the count below leaves out anything logged
        // while they were built.
        LogCapture log;
        std::unique_ptr<AudioOutput> output = StartAudioOutput(audio, runtime, c.headless);
        ASSERT_NE(output, nullptr) << c.label;
        EXPECT_EQ(output->hasDevice(), c.device) << c.label;
        // Without a device nothing hears the output: nothing is decoded or mixed for it.
        EXPECT_EQ(audio.audible(), c.device) << c.label;
        EXPECT_EQ(AudioClip::defersDecoding(), !c.device) << c.label;
        // Stops the test on a wrong count, because the next check reads the first line.
        ASSERT_EQ(log.Lines().size(), 1u) << c.label;
        EXPECT_TRUE(log.Contains(c.line)) << c.label << ": " << log.Lines()[0].text;
    }
}

TEST(AudioOutput, SilentOutputStillPlaysSoundsToTheirEnd) {
    Runtime runtime;
    AudioSystem audio(runtime);
    const std::unique_ptr<AudioOutput> output = StartAudioOutput(audio, runtime, true);
    GameObject::Create("ears").AddComponent<AudioListener>();
    AudioSource& source = GameObject::Create("bell").AddComponent<AudioSource>();
    // 2400 samples at 48000 Hz last 0.05 s: still playing after 0.02 s, over after 0.12 s.
    source.PlayOneShot(AudioClip::Create("bell", std::vector<float>(2400, 0.5f), 1, 48000));
    runtime.Run(0.02f);
    EXPECT_TRUE(source.isPlaying());
    runtime.Run(0.1f);
    EXPECT_FALSE(source.isPlaying());
    // The spectrum of what nobody hears is silence, and reading it mixes nothing.
    source.PlayOneShot(AudioClip::Create("bell", std::vector<float>(48000, 0.5f), 1, 48000));
    // Filled with ones, so zeros at the end prove that the bins were written.
    std::vector<float> bins(64, 1.0f);
    AudioListener::GetSpectrumData(bins, 0, FFTWindow::Rectangular);
    runtime.Run(0.1f);
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);
    EXPECT_FALSE(audio.outputTap().heard());

    // A recording hears everything from its start, headless too.
    const auto path = std::filesystem::path(::testing::TempDir()) / "mc_silent_recording.wav";
    auto recorder = OutputRecorder::Open(path.string(), AudioSystem::kSampleRate, 2);
    ASSERT_TRUE(recorder);
    // The recorder moves into the audio system below; this plain pointer only reads its frame
    // count afterwards.
    OutputRecorder* kept = recorder.get();
    audio.StartRecording(std::move(recorder));
    EXPECT_TRUE(audio.audible());
    EXPECT_TRUE(audio.outputTaken());
    runtime.Run(0.1f);
    audio.FlushRecording();
    EXPECT_GE(kept->framesWritten(), 4000);
}

}  // namespace
