/*
 * Checks the spectrum table and the components that react to it. One fixture plays a real sine
 * through the mix and looks for its peak; the other writes chosen values into the table and steps
 * a bare runtime, so the expected light, bar and particle values can be worked out by hand. The
 * table is static, which is why the second fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/frontend/kit/sound/spectrum_kernel.h"
#include "game/frontend/kit/sound/spectrum_visualisers.h"
#include "platform/audio/audio_synth.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "tests/platform/audio/audio_test_scene.h"

namespace {

using namespace engine;

class SpectrumKernelTest : public audio_test::AudioTest {
protected:
    // The base fixture is fully built before this initialiser runs, so its listener is there to
    // take the component.
    SpectrumKernel& kernel = listener.gameObject().AddComponent<SpectrumKernel>();
};

TEST_F(SpectrumKernelTest, SamplesWhatTheListenerHearsAndKeepsItWhileOff) {
    // 750 Hz is bin 32 of 1024 at 48 kHz.
    AudioSource& source = Source(MakeSineClip("sine", 750.0f, 1.0f, 0.5f));
    source.loop = true;
    source.Play();
    Frame();
    // The mix has to come between the two frames: it produces the sound that the second frame
    // samples.
    Mix(4096);
    Frame();
    const std::vector<float>& bins = SpectrumKernel::spects();
    ASSERT_EQ(bins.size(), SpectrumKernel::kBins);
    // 24000 Hz over 1024 bins is 23.4375 Hz a bin, and 750 / 23.4375 is exactly 32, so the peak
    // has one clear place.
    EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), 32);

    // Off in a race: the table keeps its last values through silence.
    kernel.SetEnabled(false);
    source.Stop();
    Mix(4096);
    Frame();
    // Silence has been mixed and a frame stepped since the source stopped, so a value still near
    // 0.5 shows that the disabled kernel left the table alone.
    EXPECT_NEAR(SpectrumKernel::Bin(32), 0.5f, 0.01f);
    // The indexes on either side of 0 to 1023 read as zero.
    EXPECT_EQ(SpectrumKernel::Bin(-1), 0.0f);
    EXPECT_EQ(SpectrumKernel::Bin(1024), 0.0f);
}

class SpectrumVisualiserTest : public ::testing::Test {
protected:
    Runtime runtime;
    // Replaces the whole table, so a bin set by an earlier call goes back to zero. The index is
    // not checked and must lie within the table.
    void SetBin(int bin, float value) {
        std::vector<float> table(SpectrumKernel::kBins, 0.0f);
        table[static_cast<size_t>(bin)] = value;
        SpectrumKernel::SetSpectsForTest(std::move(table));
    }
    void TearDown() override { SpectrumKernel::SetSpectsForTest({}); }
};

TEST_F(SpectrumVisualiserTest, ABeatIsASensibilityAtOrBelowTheBinTimesThreshold) {
    struct Case {
        float bin, sensibility;
        bool beat;
    };
    // The rows fit a threshold of 3: 0.05 × 3 = 0.15 fires on equality, 0.2 is above it, and 0.1 ×
    // 3 = 0.3 falls short of 0.31. Zero against zero is a beat too.
    for (const Case c : {Case{0.05f, 0.15f, true}, Case{0.05f, 0.2f, false}, Case{0.0f, 0.0f, true},
                         Case{0.1f, 0.31f, false}}) {
        SetBin(4, c.bin);
        EXPECT_EQ(SpectrumKernel::IsBeat(4, c.sensibility), c.beat)
            << c.bin << " " << c.sensibility;
    }
    SetBin(4, 1.0f);
    EXPECT_FALSE(SpectrumKernel::IsBeat(5000, 0.1f)) << "a bin past the table never fires";
}

TEST_F(SpectrumVisualiserTest, LightFlaresOnABeatAndSettlesTowardOne) {
    GameObject& go = GameObject::Create("lamp");
    Light& light = go.AddComponent<Light>();
    light.intensity = 2.0f;
    SpectrumLight& pulse = go.AddComponent<SpectrumLight>();
    SetBin(4, 0.1f);
    runtime.Step(0.1f);
    // The beat sets 0.9 outright; the starting intensity of 2 has no part in it.
    EXPECT_FLOAT_EQ(light.intensity, 0.1f * 3.0f * 3.0f);

    SetBin(4, 0.0f);
    // The bin is now 0, and a sensibility of 0 would still count as a beat, so it is set above
    // zero to let the light settle.
    pulse.audioSensibility = 0.15f;
    runtime.Step(0.1f);  // a share of 2 × 0.1 of the way to 1
    // From 0.9 the light covers 0.2 of the remaining 0.1 and lands on 0.92.
    EXPECT_FLOAT_EQ(light.intensity, 0.9f + (1.0f - 0.9f) * 0.2f);
    EXPECT_FLOAT_EQ(pulse.oldIntensity, light.intensity);
}

TEST_F(SpectrumVisualiserTest, BarsFollowTheirBinsAndStopAtTheTable) {
    GameObject& holder = GameObject::Create("bars");
    SpectrumVis& vis = holder.AddComponent<SpectrumVis>();
    vis.barColor = Color(0.2f, 0.2f, 0.2f, 1.0f);
    for (int i = 0; i < 2; ++i) vis.cubes.emplace_back(&GameObject::Create("bar"));
    vis.cubes.resize(1030);  // more bars than bins, the rest empty
    SetBin(1, 0.05f);
    runtime.Step(0.01f);  // share 20 × 0.01 = 0.2 toward 0.05 × 20 = 1 from 1
    // Bin 0 is empty, so its bar shrinks from 1 toward 0 by the same share and ends at 0.8.
    EXPECT_FLOAT_EQ(vis.cubes[0]->transform().localScale().y, 1.0f + (0.0f - 1.0f) * 0.2f);
    EXPECT_FLOAT_EQ(vis.cubes[1]->transform().localScale().y, 1.0f);
    // Bin 1 adds 0.05 × 12 = 0.6 to the red of 0.2, giving 0.8.
    EXPECT_FLOAT_EQ(vis.barColor.r, 0.2f + 0.05f * 12.0f);
}

TEST_F(SpectrumVisualiserTest, EmittersSwitchColourSizeAndPushOnABeat) {
    GameObject& go = GameObject::Create("sparks");
    ParticleSystem& emitter = go.AddComponent<ParticleSystem>();
    SpectrumPartStartColor& colour = go.AddComponent<SpectrumPartStartColor>();
    SpectrumPartVelZ& push = go.AddComponent<SpectrumPartVelZ>();
    colour.partEmitter = &emitter;
    push.partEmitter = &emitter;
    SetBin(3, 0.04f);
    runtime.Step(0.02f);
    EXPECT_EQ(emitter.main.startColor, Color(1, 0, 0, 1));
    EXPECT_EQ(emitter.main.startSize, 2.0f);
    EXPECT_EQ(emitter.main.velocityOverLifetime.z, 50.0f);
    // With the bin empty there is no beat, and a single step is enough to bring back the idle
    // colour, size and push.
    SetBin(3, 0.0f);
    runtime.Step(0.02f);
    EXPECT_EQ(emitter.main.startColor, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(emitter.main.startSize, 1.0f);
    EXPECT_EQ(emitter.main.velocityOverLifetime.z, 0.0f);
}

}  // namespace
