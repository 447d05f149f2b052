/*
 * Tests what the bike's condition-driven sounds and particles do in the scene, reading results
 * back from the audio sources and particle systems they control. A shared fixture builds a
 * runtime, an audio system on it and a bike object, with helpers that hand out silent loops and
 * stopped particle systems. The plain helper objects are advanced by calling Update directly,
 * while KartAudio is a component and is advanced by stepping the runtime.
 */
#include "game/bike/effects/conditional_particles.h"
#include "game/bike/engine/conditional_sound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/bike/effects/kart_effects.h"
#include "game/bike/engine/kart_audio.h"
#include "game/bike/tressik.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_synth.h"
#include "platform/audio/audio_system.h"
#include "platform/loop/runtime.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ConditionalEffectsTest : public ::testing::Test {
protected:
    // Must stay first: members are built in declaration order and audio is constructed from it.
    engine::Runtime runtime;
    engine::AudioSystem audio{runtime};
    engine::GameObject& root = engine::GameObject::Create("bike");

    engine::AudioSource& Loop() {
        auto& source = root.AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.loop = true;
        source.clip = engine::MakeSineClip("loop", 200.0f, 0.5f);
        return source;
    }
    // Each system gets its own child of root and comes back stopped, so a later isEmitting or
    // isPlaying reading comes from the code under test.
    engine::ParticleSystem& Particles(const char* name) {
        auto& system = engine::GameObject::Create(name, &root.transform())
                           .AddComponent<engine::ParticleSystem>();
        system.playOnAwake = false;
        system.Stop(true, true);  // made outside a build batch, it woke playing
        return system;
    }
};

// A boost sound at rate 1 takes a second to reach full level; what is heard is the square of
// the level; it starts as soon as it has a level and stops at 0.
TEST_F(ConditionalEffectsTest, ABoostSoundFadesInOverASecondAsTheSquareOfItsLevel) {
    engine::AudioSource& source = Loop();
    bool on = true;
    Ferrowin::ConditionalSound boost(&source);
    // The lambda captures on by reference, so flipping the variable changes the answer at the next
    // Update.
    boost.condition = [&] { return on; };
    boost.Update(0.5f);
    EXPECT_FLOAT_EQ(0.5f, boost.volume());
    EXPECT_FLOAT_EQ(0.25f, source.volume);
    EXPECT_TRUE(source.isPlaying());
    boost.Update(0.6f);
    EXPECT_FLOAT_EQ(1.0f, boost.volume());  // held at maxVolume
    on = false;
    // Falls from the held 1.0, not from 1.1: 1.0 - 0.25 = 0.75, and 0.75 squared is 0.5625.
    boost.Update(0.25f);
    EXPECT_FLOAT_EQ(0.5625f, source.volume);
    boost.Update(1.0f);
    EXPECT_FLOAT_EQ(0.0f, boost.volume());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(ConditionalEffectsTest, PitchSlidesTowardItsOnValueEitherWay) {
    engine::AudioSource& source = Loop();
    struct Case {
        float onPitch, offPitch, afterHalfSecondOn;
        bool inverted;
    };
    // The second case slides downward, so it must report itself inverted. The third is still on
    // its way: half a second takes it from 1.0 to 1.5, halfway to 2.0.
    for (const Case c : {Case{1.5f, 1.0f, 1.5f, false}, Case{0.6f, 1.2f, 0.6f, true},
                         Case{2.0f, 1.0f, 1.5f, false}}) {
        Ferrowin::ConditionalSound sound(&source);
        sound.condition = [] { return true; };
        sound.onPitch = c.onPitch;
        sound.offPitch = c.offPitch;
        sound.Update(0.5f);
        EXPECT_EQ(c.inverted, sound.pitchInverted());
        EXPECT_FLOAT_EQ(c.afterHalfSecondOn, sound.pitch()) << c.onPitch << " from " << c.offPitch;
        EXPECT_FLOAT_EQ(sound.pitch(), source.pitch);
    }
}

TEST_F(ConditionalEffectsTest, ParticlesEmitWhileTheirConditionHolds) {
    engine::ParticleSystem& a = Particles("a");
    engine::ParticleSystem& b = Particles("b");
    bool on = true;
    Ferrowin::ConditionalParticles both({&a, &b});
    both.condition = [&] { return on; };
    both.Update();
    EXPECT_TRUE(a.isEmitting());
    EXPECT_TRUE(b.isEmitting());
    on = false;
    both.Update();
    EXPECT_FALSE(a.isEmitting());
    EXPECT_FALSE(b.isEmitting());
    // No condition is assigned either, so Update must cope with an empty object.
    Ferrowin::ConditionalParticle none;
    none.Update();  // nothing to switch, nothing happens
}

// The skid is heard from an intensity of 0.1; the pick-up bursts go by item type and a type
// without a burst plays nothing.
TEST_F(ConditionalEffectsTest, TheSkidThresholdAndThePickUpBursts) {
    Tressik& bike = root.AddComponent<Tressik>();
    // Disabled so that skidIntensity holds what the test writes.
    bike.SetEnabled(false);
    auto& sounds = root.AddComponent<Ferrowin::KartAudio>();
    sounds.theKart = &bike;
    engine::AudioSource& skid = Loop();
    sounds.SkidSound = &skid;
    sounds.isRace = true;
    // The threshold is inclusive: 0.1 is heard and 0.099 is muted. Below it the source keeps
    // playing and its volume still follows the intensity; only mute changes.
    for (const auto& [intensity, muted] : {std::pair{0.1f, false}, std::pair{0.099f, true}}) {
        bike.skidIntensity = intensity;
        runtime.Step(kFrame);
        EXPECT_EQ(muted, skid.mute) << intensity;
        EXPECT_FLOAT_EQ(intensity, skid.volume);
        EXPECT_TRUE(skid.isPlaying());
    }
    bool wrecked = true;
    sounds.isWrecked = [&] { return wrecked; };
    // A wreck stops the source outright instead of muting it.
    runtime.Step(kFrame);
    EXPECT_FALSE(skid.isPlaying());

    auto& effects = root.AddComponent<Ferrowin::KartEffects>();
    engine::ParticleSystem& coin = Particles("coin");
    engine::ParticleSystem& nitro = Particles("nitro");
    // The item type is the index into this list, so the null entry keeps nitro at 2.
    effects.itemListParticles = {&coin, nullptr, &nitro};
    effects.OnTriggerItem(2, engine::Vector3::zero());
    EXPECT_TRUE(nitro.isPlaying());
    EXPECT_FALSE(coin.isPlaying());
    // Covers the null entry, one past the end, a negative index and one far out of range. Nitro is
    // already playing, so only coin can show a wrong burst.
    for (int type : {1, 3, -1, 100}) effects.OnTriggerItem(type, engine::Vector3::zero());
    EXPECT_FALSE(coin.isPlaying());
}

}  // namespace
