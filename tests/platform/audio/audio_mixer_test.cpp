/*
 * Checks that mixer groups scale the sound played into them and that volumes can be driven by
 * exposed names. The parameterised test plays a constant clip through a child group and compares
 * the mixed sample with the expected gain; the second works on the parameters alone, from setting
 * and clearing to refused calls.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/platform/audio/audio_test_scene.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

// One row: two volumes in decibels and the single linear gain they should give together.
struct GroupCase {
    const char* label;
    float effectsDecibels;  // set through the exposed parameter
    float masterDecibels;   // authored on the master group
    float gain;
};

class MixerGroupTest : public AudioTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(MixerGroupTest, GroupVolumesInDecibelsScaleWhatPlaysIntoThem) {
    const GroupCase& c = GetParam();
    auto mixer = AudioMixer::Create("Main");
    AudioMixerGroupPtr effects = mixer->AddGroup("Effects");
    ASSERT_TRUE(mixer->ExposeVolume("EffectsVolume", *effects));
    // Must follow ExposeVolume, as setting a name that is not exposed fails.
    ASSERT_TRUE(mixer->SetFloat("EffectsVolume", c.effectsDecibels));
    mixer->master()->SetVolumeDecibels(c.masterDecibels);

    AudioSource& source = Source(Constant(0.25f, 4800));
    source.loop = true;
    source.outputAudioMixerGroup = effects;
    mixer.reset();  // the source's group keeps the mixer alive
    source.Play();
    Frame();
    EXPECT_NEAR(Mix(1)[0], 0.25f * c.gain, 1e-5f) << c.label;
}

// Gain is 10^(dB/20), so -6.0206 dB gives 0.5, and twice over gives 0.25. In the last row 40 is
// cut to 20, which the master's -20 cancels to 1. The formula alone would give 0.0001 at -80 dB,
// or 2.5e-5 on this clip, more than the tolerance, so that row demands real silence.
INSTANTIATE_TEST_SUITE_P(Audio, MixerGroupTest,
                         ::testing::Values(GroupCase{"0 dB passes unchanged", 0.0f, 0.0f, 1.0f},
                                           GroupCase{"-6 dB halves", -6.0206f, 0.0f, 0.5f},
                                           GroupCase{"master and child multiply", -6.0206f,
                                                     -6.0206f, 0.25f},
                                           GroupCase{"+6 dB doubles", 6.0206f, 0.0f, 2.0f},
                                           GroupCase{"-80 dB is silence", -80.0f, 0.0f, 0.0f},
                                           GroupCase{"kept within 20 dB", 40.0f, -20.0f, 1.0f}));

TEST(AudioMixerParameters, SetGetAndClearExposedVolumes) {
    auto mixer = AudioMixer::Create("Main");
    AudioMixerGroupPtr music = mixer->AddGroup("Music");
    AudioMixerGroupPtr engineBus = mixer->AddGroup("Engine", music.get());
    EXPECT_EQ(engineBus->parent(), music.get());
    EXPECT_EQ(mixer->FindGroup("Engine"), engineBus);
    EXPECT_EQ(mixer->FindGroup("Nothing"), nullptr);

    // The authored volume, set before exposing; ClearFloat must bring it back after the overrides
    // below.
    music->SetVolumeDecibels(-3.0f);
    ASSERT_TRUE(mixer->ExposeVolume("MusicVolume", *music));
    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -3.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -12.0f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -12.0f);
    // Engine is a child of Music and has no volume of its own set, so its gain is just that of its
    // parent's -12 dB.
    EXPECT_NEAR(engineBus->Gain(), DecibelsToGain(-12.0f), 1e-6f);
    // Accepted but clamped: -200 reads back as -80.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -200.0f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -3.0f);

    LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("Missing", 0.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no exposed parameter \"Missing\""));
    EXPECT_FALSE(mixer->GetFloat("Missing", value));
    EXPECT_FALSE(mixer->ClearFloat("Missing"));
    // The name is already taken by Music, so it cannot be given to a second group.
    EXPECT_FALSE(mixer->ExposeVolume("MusicVolume", *engineBus));
    auto other = AudioMixer::Create("Other");
    // The group belongs to another mixer, and a mixer exposes only its own.
    EXPECT_FALSE(other->ExposeVolume("Foreign", *engineBus));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot expose \"Foreign\""));
}

}  // namespace
