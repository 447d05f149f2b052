#include "game/bike/engine/purrline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/bike/engine/engine_sound_set.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_synth.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLimit = 10000.0f;

// An engine sound set on the null device, with one tone per clip, so what plays can be told
// apart; driven as the bridge drives it, once per frame.
class PurrlineTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::AudioSystem audio{runtime};
    engine::NullAudioDevice device{audio};
    engine::GameObject& ear = engine::GameObject::Create("ear");
    engine::AudioListener& listener = ear.AddComponent<engine::AudioListener>();
    engine::GameObject& bike = engine::GameObject::Create("bike");
    Mardeny::Purrline& set = bike.AddComponent<Mardeny::Purrline>();
    EngineSoundSet clips;

    void SetUp() override {
        bike.transform().SetPosition({0.0f, 0.0f, 3.0f});
        const auto tone = [](float hz) { return engine::MakeSineClip("tone", hz, 0.5f, 0.5f); };
        clips.idle = tone(100.0f);
        clips.lowOn = tone(200.0f);
        clips.lowOff = tone(210.0f);
        clips.medOn = tone(300.0f);
        clips.medOff = tone(310.0f);
        clips.highOn = tone(400.0f);
        clips.highOff = tone(410.0f);
        clips.limiter = tone(500.0f);
        clips.Apply(set, true);
        set.enableValves = 0;
        set.maxRPMLimit = kLimit;
    }

    // Frames at one engine speed with the pedal held or not, as the bridge feeds them.
    void Run(float rpm, bool gas, int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            set.engineCurrentRPM = rpm;
            set.gasPedalPressing = gas;
            set._OnUpdate();
            runtime.Step(kFrame);
        }
    }
    static float Heard(const engine::WeakRef<engine::AudioSource>& source) {
        const engine::AudioSource* s = source.get();
        return s && s->isPlaying() ? s->volume : 0.0f;
    }
};

TEST_F(PurrlineTest, EachEngineSpeedSoundsItsOwnLayerOnLoadAndOffLoad) {
    set._OnStart(1.0f);
    struct Case {
        float share;
        bool gas;
        const engine::WeakRef<engine::AudioSource>* loud;
    };
    const Case cases[] = {
        {0.1f, true, &set.engineIdle},    {0.3f, true, &set.lowOn},
        {0.3f, false, &set.lowOff},       {0.55f, true, &set.medOn},
        {0.55f, false, &set.medOff},      {0.9f, true, &set.very_highOn},
        {0.9f, false, &set.very_highOff},
    };
    const std::vector<const engine::WeakRef<engine::AudioSource>*> all = {
        &set.engineIdle, &set.lowOn,       &set.lowOff,       &set.medOn,
        &set.medOff,     &set.very_highOn, &set.very_highOff, &set.maxRPM};
    for (const Case& c : cases) {
        Run(c.share * kLimit, c.gas);
        SCOPED_TRACE(testing::Message() << c.share << (c.gas ? " on load" : " off load"));
        EXPECT_GT(Heard(*c.loud), 0.1f);
        for (const auto* other : all)
            if (other != c.loud) {
                EXPECT_LT(Heard(*other), 0.02f);
            }
    }
    // At the limit the rev limiter joins the top layer, which gives way to it.
    Run(kLimit, true);
    EXPECT_GT(Heard(set.maxRPM), 0.1f);
    EXPECT_GT(Heard(set.very_highOn), 0.0f);
}

TEST_F(PurrlineTest, LayersCrossFadeAndEachLoopIsPitchedByTheEngineSpeed) {
    set._OnStart(1.0f);
    Run(0.3f * kLimit, true);
    EXPECT_NEAR(1.0f, set.lowOn->pitch, 0.001f);  // the low loop was made at 0.3
    Run(0.45f * kLimit, true);
    EXPECT_NEAR(1.5f, set.lowOn->pitch, 0.001f);
    EXPECT_NEAR(0.45f / 0.55f, set.medOn->pitch, 0.001f);
    // Between two layers both sound, and together as loud as one (0.2 at 0.9 on load).
    const float low = Heard(set.lowOn), medium = Heard(set.medOn);
    EXPECT_GT(low, 0.05f);
    EXPECT_GT(medium, 0.05f);
    EXPECT_NEAR(0.2f * 0.9f, low + medium, 0.005f);

    // What comes out follows the engine: the low layer's 200 Hz loop at 1.5 times.
    Run(0.45f * kLimit, true, 5);
    const auto mixed = device.Render(9600);
    std::vector<float> left;
    for (size_t i = 0; i < mixed.size(); i += 2) left.push_back(mixed[i]);
    int crossings = 0;
    for (size_t i = 1; i < left.size(); ++i) crossings += left[i - 1] < 0.0f && left[i] >= 0.0f;
    const float hz = static_cast<float>(crossings) / 0.2f;
    EXPECT_GT(hz, 250.0f);  // the medium loop's 300 Hz at 0.82 and the low one's at 1.5
    EXPECT_LT(hz, 320.0f);
}

TEST_F(PurrlineTest, TheSetFadesInAndTheVolumeFactorSquaresIn) {
    set._OnStart(0.5f);  // an opponent's factor, halved again by nothing else
    EXPECT_EQ(engine::AudioRolloffMode::Logarithmic, set.audioRolloffMode);
    std::vector<float> fades;
    for (int i = 0; i < 4; ++i) {
        Run(0.1f * kLimit, true, 1);
        fades.push_back(set._masterVolume);
    }
    EXPECT_FLOAT_EQ(0.3f, fades[0]);
    EXPECT_FLOAT_EQ(0.5f, fades[1]);  // grows by 0.3 a pass up to the racer's volume
    EXPECT_FLOAT_EQ(0.5f, fades[3]);
    EXPECT_FLOAT_EQ(0.25f, set.dynamicFloats[engine::engine_sound::kMasterVolume]);

    Mardeny::Purrline& player =
        engine::GameObject::Create("player").AddComponent<Mardeny::Purrline>();
    player._OnStart(1.0f);
    EXPECT_EQ(engine::AudioRolloffMode::Linear, player.audioRolloffMode);
}

TEST_F(PurrlineTest, StoppingRemovesEverySourceAndTheNextPassMakesThemAgain) {
    set._OnStart(1.0f);
    Run(0.55f * kLimit, true);
    ASSERT_TRUE(set.medOn);
    set.DestroyAll();
    runtime.Step(kFrame);
    EXPECT_TRUE(set.audioSources->GetComponents<engine::AudioSource>().empty());
    Run(0.55f * kLimit, true, 2);
    EXPECT_GT(Heard(set.medOn), 0.0f);

    // One layer only: idle and the limiter, none of the load layers.
    set.DestroyAll();
    set.soundLevels = Mardeny::Purrline::kOneLayer;
    Run(0.55f * kLimit, true);
    EXPECT_FALSE(set.medOn);
    EXPECT_FALSE(set.lowOn);
}

TEST_F(PurrlineTest, SwitchingToSimulatedOffLoadRemovesTheOffLoadSourcesOnce) {
    set._OnStart(1.0f);
    Run(0.55f * kLimit, false);
    ASSERT_TRUE(set.medOff);
    set.offLoadType = Mardeny::Purrline::OffLoadType::Simulated;
    Run(0.55f * kLimit, false, 2);
    EXPECT_FALSE(set.medOff);
    EXPECT_EQ(1, set._offloadTypeChecker);
    // Simulated off load: the on-load loop carries the sound, at the off-load level.
    EXPECT_GT(Heard(set.medOn), 0.02f);
}

// The valves crackle off load: one routine at a time, so at most one shot per wait, none
// from a stopped engine, and a missing listener is reported once each time it goes.
TEST_F(PurrlineTest, TheValveRoutineRunsOneAtATime) {
    clips.valves = {engine::MakeSineClip("pop", 900.0f, 0.02f, 0.5f)};
    clips.Apply(set, true);
    set.maxRPMLimit = kLimit;
    set.valvesRPMVolume = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    set.allValvesVolume = 1.0f;
    set.valveSpeed = 0.1f / (0.25f * 6000.0f);  // a quarter of a second between shots
    set._OnStart(1.0f);
    std::set<int> shots;
    for (int i = 0; i < 120; ++i) {
        Run(6000.0f, false, 1);
        if (set.valveShot) shots.insert(set.valveShot->GetInstanceID());
    }
    EXPECT_GE(shots.size(), 1u);
    EXPECT_LE(shots.size(), 9u);  // two seconds of quarter-second waits, at most

    Run(0.0f, false, 30);
    EXPECT_FALSE(set.valveRoutineRunning());

    const auto warnings = [&] {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.text.find("Valve SFX: Audio Listener is missing") != std::string::npos;
        return n;
    };
    engine::Object::DestroyImmediate(&ear);
    Run(6000.0f, false, 60);
    EXPECT_EQ(1, warnings());
    engine::GameObject::Create("ear again").AddComponent<engine::AudioListener>();
    Run(6000.0f, false, 60);
    EXPECT_EQ(1, warnings());
}

}  // namespace
