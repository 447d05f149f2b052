#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

namespace {

// A renamed clip plays the same samples; a clip someone still holds keeps its own.
TEST(AudioClipTest, ARenamedClipKeepsItsSamplesAndLeavesSharedOnesWhole) {
    auto clip = engine::AudioClip::Create("a", {0.1f, 0.2f, 0.3f, 0.4f}, 2, 22050);
    const auto held = clip;
    const auto copy = engine::AudioClip::Renamed(clip, "b");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "b");
    EXPECT_EQ(copy->samples(), 2);
    EXPECT_EQ(copy->frequency(), 22050);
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
