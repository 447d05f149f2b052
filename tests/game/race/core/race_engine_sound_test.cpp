#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/bike/effects/car_fake_animation.h"
#include "game/bike/engine/car_audio.h"
#include "game/bike/engine/gear_engine.h"
#include "game/bike/engine/prl_support.h"
#include "game/bike/engine/purrline.h"
#include "game/bike/tressik.h"
#include "game/frontend/kit/sound/audio_listener_target.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/display/ui_gameplay.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/ui/image.h"
#include "tests/game/race/core/race_fixture.h"

namespace {

// A race heard on the null device: every racer's engine starts with the fly-by, the player's
// runs up through the gears with the drive cut at each shift, the speed bar shows the
// gearbox, and the mix is not silent.
TEST(RaceEngineSoundTest, TheEngineRunsThroughTheGearsAndTheSpeedBarReadsIt) {
    RaceSceneSettings settings;
    settings.autopilot = true;
    RaceFixture fixture(settings, 5);
    engine::AudioSystem audio{fixture.runtime};
    engine::NullAudioDevice device{audio, fixture.runtime};

    bool showPlayed = false;
    ASSERT_TRUE(fixture.RunUntil(
        [&] {
            for (const auto& racer : fixture.race().aIControllers)
                showPlayed = showPlayed || (racer->m_fakeAnim && racer->m_fakeAnim->isStart);
            return fixture.race().isRace();
        },
        20.0f));
    EXPECT_TRUE(showPlayed);
    for (const auto& racer : fixture.race().lstRacer) {
        ASSERT_TRUE(racer->m_audio);
        const PRL_Support* bridge = racer->m_audio->pRL_Support.get();
        ASSERT_TRUE(bridge && bridge->prl2[0]);
        EXPECT_TRUE(bridge->prl2[0]->isStart);
        EXPECT_EQ(racer->isAI ? 0.9f : 1.0f, bridge->prl2[0]->scaleVolume);
    }

    CarPropManager& player = *fixture.race().player;
    const GearEngine& gearbox = *player.m_audio->gearEngine;
    const Tressik& bike = *player.m_controller;
    const engine::Image* bar = UIGameplay::Instance()->speedProgress.get();
    ASSERT_TRUE(bar);
    int topGear = -1, cutFrames = 0, barChecks = 0;
    float loudest = 0.0f;
    std::vector<float> samples(2048);
    fixture.RunUntil(
        [&] {
            topGear = std::max(topGear, gearbox.simulatedGear);
            cutFrames += bike.CanAccelerate ? 0 : 1;
            if (fixture.race().isRace()) {
                EXPECT_NEAR(player.m_audio->simulatedGearRatio, bar->fillAmount(), 0.05f);
                ++barChecks;
            }
            if (audio.outputTap().Read(samples, 0))
                for (float s : samples) loudest = std::max(loudest, std::fabs(s));
            return false;
        },
        15.0f);
    EXPECT_GE(topGear, 3);
    EXPECT_GT(cutFrames, 3 * 15);  // at least three shifts of 0.3 s at 60 frames a second
    EXPECT_GT(barChecks, 0);
    EXPECT_GT(loudest, 0.01f);
}

// Beside the main scene the race camera brings no listener: the app's one listener is hung
// on it, so the race is heard from where it is seen.
TEST(RaceEngineSoundTest, BesideTheMainSceneTheRaceIsHeardFromItsCamera) {
    RegisterAudioListenerTemplate();
    RaceSceneSettings settings;
    settings.autopilot = true;
    settings.loadTrackScene = false;
    RaceFixture fixture(settings, 5);
    engine::AudioSystem audio{fixture.runtime};
    ASSERT_TRUE(fixture.RunToStart(20.0f));
    const AudioListenerTarget* ear = AudioListenerTarget::instance();
    ASSERT_TRUE(ear);
    ASSERT_TRUE(fixture.race().raceCameraTransform);
    EXPECT_EQ(fixture.race().raceCameraTransform.get(), ear->transform().parent());
    EXPECT_EQ(ear->GetComponent<engine::AudioListener>(), audio.activeListener());
}

}  // namespace
