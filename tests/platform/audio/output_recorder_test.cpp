/*
 * Records mixer output to WAV files and reads them back to compare with the mixed buffers. One
 * test drives the mixer by hand, one lets a null device drive it, and one writes to a recorder
 * directly to check extreme samples, closing and a path that cannot be opened. A recorder handed
 * to the audio system belongs to it from then on, and a flush comes before its results are looked
 * at.
 */
#include "platform/audio/output_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/audio/null_audio_device.h"
#include "platform/audio/wav_reader.h"
#include "platform/core/log.h"
#include "tests/platform/audio/audio_test_scene.h"

namespace engine::audio_test {
namespace {

std::filesystem::path TempFile(const char* name) {
    return std::filesystem::path(::testing::TempDir()) / name;
}

// What the mixer puts out is what the file holds, as 16-bit stereo at the mixer's rate.
TEST_F(AudioTest, ARecordingHoldsWhatWasMixed) {
    const auto path = TempFile("mc_recording_test.wav");
    auto recorder = OutputRecorder::Open(path.string(), AudioSystem::kSampleRate, 2);
    ASSERT_TRUE(recorder);
    // Ownership moves to the audio system on the next line, so this plain pointer is kept for
    // reading the count and closing the file.
    OutputRecorder* kept = recorder.get();
    audio.StartRecording(std::move(recorder));
    EXPECT_TRUE(audio.recording());
    AudioSource& source = Source(Constant(0.5f, 48000));
    source.loop = true;
    source.Play();
    // Hands the started source to the mixer; the two Mix calls below would otherwise have nothing
    // to play.
    Frame();
    const std::vector<float> first = Mix(480);
    const std::vector<float> second = Mix(240);
    audio.FlushRecording();
    EXPECT_EQ(720, kept->framesWritten());
    kept->Close();

    const AudioClipPtr clip = LoadWavFile(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(2, clip->channels());
    EXPECT_EQ(AudioSystem::kSampleRate, clip->frequency());
    ASSERT_EQ(720, clip->samples());
    EXPECT_GT(first[0], 0.1f);  // something was heard
    // The first buffer is compared on the left channel and the second on the right, starting 480
    // frames into the file. One 16-bit step of difference is allowed for rounding.
    for (int i = 0; i < 480; ++i) EXPECT_NEAR(first[2 * i], clip->Sample(i, 0), 1.0f / 32767.0f);
    for (int i = 0; i < 240; ++i)
        EXPECT_NEAR(second[2 * i + 1], clip->Sample(480 + i, 1), 1.0f / 32767.0f);
}

// Headless, output nobody hears is not mixed; a recording hears it, so it is.
TEST(OutputRecorderTest, ARecordingKeepsAHeadlessRunMixing) {
    Runtime runtime;
    AudioSystem audio{runtime};
    NullAudioDevice device{audio, runtime};
    GameObject::Create("ear").AddComponent<AudioListener>();
    AudioSource& source = GameObject::Create("tone").AddComponent<AudioSource>();
    source.clip = Constant(0.5f, 48000);
    source.loop = true;
    source.Play();
    const auto path = TempFile("mc_recording_headless.wav");
    audio.StartRecording(OutputRecorder::Open(path.string(), AudioSystem::kSampleRate, 2));
    // Six frames are 0.1 s, or 4800 stereo frames at 48000 Hz. The check below asks for 4000, at 4
    // bytes each after a 44-byte header, which leaves some slack.
    for (int i = 0; i < 6; ++i) runtime.Step(kFrame);
    audio.FlushRecording();
    ASSERT_TRUE(audio.outputTap().heard());
    const auto written = std::filesystem::file_size(path);
    EXPECT_GT(written, 44u + 4u * 4000u);  // about 0.1 s of stereo frames after the header
}

TEST(OutputRecorderTest, OutOfRangeSamplesAreClampedAndABadPathIsRefused) {
    const auto path = TempFile("mc_recording_clamp.wav");
    auto recorder = OutputRecorder::Open(path.string(), 48000, 2);
    ASSERT_TRUE(recorder);
    // Two stereo frames: too high, too low, not a number, and an ordinary value. They come back as
    // 1, -1, 0 and 0.25.
    const float loud[4] = {2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 0.25f};
    recorder->Write(loud, 2);
    recorder->Close();
    recorder->Write(loud, 2);  // after closing nothing more goes in
    const AudioClipPtr clip = LoadWavFile(path);
    ASSERT_TRUE(clip);
    ASSERT_EQ(2, clip->samples());
    EXPECT_NEAR(1.0f, clip->Sample(0, 0), 0.001f);
    EXPECT_NEAR(-1.0f, clip->Sample(0, 1), 0.001f);
    EXPECT_FLOAT_EQ(0.0f, clip->Sample(1, 0));
    EXPECT_NEAR(0.25f, clip->Sample(1, 1), 0.001f);

    LogCapture log;
    EXPECT_FALSE(OutputRecorder::Open("/nonexistent-folder/x.wav", 48000, 2));
    EXPECT_TRUE(log.Contains("cannot write the recording"));
}

}  // namespace
}  // namespace engine::audio_test
