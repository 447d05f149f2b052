/*
 * Checks which audio source an effect lands on, when a call plays nothing, and how quick taps are
 * held back. The fixture starts a sound manager with three pooled sources and its clips cached.
 * Started compares the pool and the temporary children before and after a call and sums up the
 * difference in one number for the tests to compare. Pool, clip cache and volume are static, so
 * the fixture's manager must be up before they are used.
 */
#include "game/frontend/kit/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/input_receive_manager.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/transform.h"
#include "tests/game/frontend/kit/sound/sound_scene.h"

using namespace sound_testing;

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        engine::GameObject& object = engine::GameObject::Create("SoundManager");
        object.AddComponent<engine::AudioSource>().playOnAwake = false;
        manager = &object.AddComponent<SoundManager>();
        // Both settings are made before the first frame runs, so they are in place when the
        // manager starts.
        manager->loadAllSoundsAtStart = true;
        manager->soundObjTempList = 3;
        scene.Frame();
    }

    // The pooled source that started with the last call, or -1 for a temporary one.
    int Started(const std::function<void()>& call) {
        // Only a change from idle to playing counts, so a source that was already busy is not
        // reported. The result is -2 when neither a pooled nor a temporary source started.
        std::vector<bool> before;
        for (const auto& entry : SoundManager::soundObjList)
            before.push_back(entry.aSource->isPlaying());
        const size_t temporaries = TemporaryCount();
        call();
        for (size_t i = 0; i < before.size(); ++i)
            if (!before[i] && SoundManager::soundObjList[i].aSource->isPlaying())
                return static_cast<int>(i);
        return TemporaryCount() > temporaries ? -1 : -2;
    }
    // Temporary sources are recognised by their name prefix among the manager's children.
    size_t TemporaryCount() const {
        size_t count = 0;
        for (int i = 0; i < manager->transform().childCount(); ++i)
            if (manager->transform().GetChild(i)->gameObject().name().starts_with("TempAudio - "))
                ++count;
        return count;
    }

    SoundScene scene;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, NamedSoundsTakeAFreePooledSourceThatLastPlayedThem) {
    ASSERT_EQ(SoundManager::soundObjList.size(), 3u);
    EXPECT_EQ(SoundManager::allSounds.size(), 3u) << "the sound folder is cached at start";
    struct Step {
        const char* sound;
        float waitBefore;
        int source;  // pool index; -1: a temporary source
    };
    // After three steps the pool last played beep, boop, beep. The wait frees all three, and boop
    // then goes to source 1 although 0 is free as well, because 1 played it last. The two beeps
    // after it take 0 and 2, which fills the pool, so the click gets a temporary source.
    const Step steps[] = {
        {"beep", 0.0f, 0},  {"boop", 0.0f, 1},
        {"beep", 0.0f, 2},   // the first beep source is still busy
        {"boop", 0.0f, -1},  // all three busy
        {"boop", 0.7f, 1},   // everything ended: the source that played it
        {"beep", 0.0f, 0},   // two beep sources free: the first of them
        {"beep", 0.0f, 2},  {"sfx_click", 0.0f, -1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.sound) + " after " + std::to_string(step.waitBefore));
        if (step.waitBefore > 0.0f) scene.Run(step.waitBefore);
        EXPECT_EQ(Started([&] { SoundManager::Play(step.sound); }), step.source);
    }
    scene.Run(0.7f);
    EXPECT_EQ(TemporaryCount(), 0u) << "temporary sources go when their clip ends";
}

TEST_F(SoundManagerTest, SilentOrMissingSoundsPlayNothing) {
    {
        engine::LogCapture log;
        EXPECT_EQ(Started([] { SoundManager::Play("missing"); }), -2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "[SoundManager]  There is no sound file with the name [missing]"));
    }
    SoundManager::Volume(0.0f);
    // Unlike an effect from the table below, a named sound at zero volume does not even get a
    // temporary source.
    EXPECT_EQ(Started([] { SoundManager::Play("beep"); }), -2);
    // The effect table still makes its (silent) temporary source.
    engine::GameObject& table = engine::GameObject::Create("SoundFX");
    SoundFX& effects = table.AddComponent<SoundFX>();
    effects.coin = SoundManager::allSounds.at("beep");
    EXPECT_EQ(Started([&] { effects.coinSnd(); }), -1);
    // The volume is set through a static call, so it is raised again for whatever runs next.
    SoundManager::Volume(1.0f);
}

TEST_F(SoundManagerTest, TwoTapsWithinTheClickClipGiveOneClick) {
    // Reports a loaded game outside a race, which is the situation this test taps in.
    struct Router : RouteFlowLink {
        bool gameLoaded() const override { return true; }
        bool isOnRace() const override { return false; }
    } router;
    engine::GameObject& table = engine::GameObject::Create("SoundFX");
    SoundFX& effects = table.AddComponent<SoundFX>();
    effects.click = SoundManager::allSounds.at("sfx_click");  // 0.1 s
    engine::GameObject& object = engine::GameObject::Create("InputReceiveManager");
    InputReceiveManager& taps = object.AddComponent<InputReceiveManager>();
    // Set before the frame below, so the component has its router by the time it first runs.
    taps.routeController = &router;
    scene.Frame();
    // The lock-out lasts as long as the click clip, here 0.1 s.
    EXPECT_NEAR(taps.clickTime, 0.1f, 1e-6f);
    EXPECT_TRUE(taps.isOverUI) << "the camera stays still until the first tap";

    EXPECT_EQ(Started([&] { taps.Click(); }), -1);
    scene.Run(0.05f);
    EXPECT_EQ(Started([&] { taps.Click(); }), -2) << "inside the lock-out";
    // Brings the time since the first tap to 0.15 s, past the 0.1 s lock-out, so the next tap
    // clicks again.
    scene.Run(0.1f);
    EXPECT_FALSE(taps.isClick);
    EXPECT_FALSE(taps.isOverUI);
    EXPECT_EQ(Started([&] { taps.Click(); }), -1);
}

}  // namespace
