/*
 * Covers two ways of making a clip without needless work: renaming an existing one and deferring
 * its decoding. Renaming is tried both with a clip that has another holder and with a temporary
 * that has none. Deferred clips are checked for when the decoder runs, how often, and how its
 * output is fitted to the promised length.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace {

// A renamed clip plays the same samples; a clip someone still holds keeps its own.
TEST(AudioClipTest, ARenamedClipKeepsItsSamplesAndLeavesSharedOnesWhole) {
    auto clip = engine::AudioClip::Create("a", {0.1f, 0.2f, 0.3f, 0.4f}, 2, 22050);
    // A second owner of the clip, so renaming must not take the samples away from it.
    const auto held = clip;
    const auto copy = engine::AudioClip::Renamed(clip, "b");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "b");
    EXPECT_EQ(copy->samples(), 2);
    EXPECT_EQ(copy->frequency(), 22050);
    // Samples are interleaved: frame 1, channel 1 of a stereo clip is element 1 * 2 + 1 = 3, which
    // is 0.4.
    EXPECT_FLOAT_EQ(copy->Sample(1, 1), 0.4f);
    EXPECT_EQ(held->samples(), 2);  // still whole for its other holder

    const auto moved =
        engine::AudioClip::Renamed(engine::AudioClip::Create("c", {0.5f, 0.6f}, 1, 48000), "d");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->name(), "d");
    EXPECT_EQ(moved->samples(), 2);
    EXPECT_FLOAT_EQ(moved->Sample(1, 0), 0.6f);
    EXPECT_FALSE(engine::AudioClip::Renamed(nullptr, "e"));
}

}  // namespace

namespace {

// A deferred clip is as long as it was told, whatever its decoder gives, and decodes once.
TEST(AudioClipTest, ADeferredClipDecodesOnceToTheLengthItWasGiven) {
    struct Case {
        const char* label;
        std::vector<float> decoded;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"exact", {0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}},
        {"short, padded with silence", {0.1f}, {0.1f, 0.0f, 0.0f}},
        {"long, cut", {0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.2f, 0.3f}},
        {"failed, silent", {}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int decodings = 0;
        const auto clip = engine::AudioClip::CreateDeferred("d", 1, 48000, 3, [&] {
            ++decodings;
            return c.decoded;
        });
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples(), 3);
        EXPECT_FALSE(clip->decoded());
        // Asking for the length must not start the decoder; the first call to data() does.
        EXPECT_EQ(decodings, 0);
        const std::span<const float> data = clip->data();
        EXPECT_EQ(std::vector<float>(data.begin(), data.end()), c.expected);
        // The data is already there, so this explicit request must leave the count at one.
        clip->Decode();
        EXPECT_EQ(decodings, 1);
    }
    engine::LogCapture log;
    EXPECT_FALSE(engine::AudioClip::CreateDeferred("none", 1, 48000, 0,
                                                   [] { return std::vector<float>{}; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "there are no samples"));
}

}  // namespace
