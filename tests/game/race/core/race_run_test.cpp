#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/ui_fake_player.h"
#include "game/race/drivers/kart_input.h"
#include "game/race/scene/race_track_scenes.h"
#include "tests/game/race/core/race_fixture.h"

namespace {

RaceSceneSettings Autopilot(const char* map = "map1") {
    RaceSceneSettings settings;
    settings.map = map;
    settings.autopilot = true;
    return settings;
}

struct RaceOutcome {
    std::vector<FakePlayerData> rows;
    int handOvers = 0;
    bool everyOpponentFinished = false;
    float lowest = 1e9f;  // the lowest any racer came
};

// A whole race under the autopilot, on to every opponent's finish after the hand-over.
RaceOutcome RunWholeRace(uint32_t seed, const char* map = "map1") {
    RaceFixture fixture(Autopilot(map), seed);
    RaceOutcome outcome;
    if (!fixture.RunToStart()) return outcome;
    auto watch = [&] {
        for (const auto& racer : fixture.race().lstRacer)
            outcome.lowest = std::min(outcome.lowest, racer->transform().position().y);
    };
    fixture.RunUntil(
        [&] {
            watch();
            return fixture.router.handOvers > 0;
        },
        600.0f);
    outcome.everyOpponentFinished = fixture.RunUntil(
        [&] {
            watch();
            for (const auto& racer : fixture.race().aIControllers)
                if (!racer->m_controller->finish) return false;
            return true;
        },
        120.0f);
    outcome.handOvers = fixture.router.handOvers;
    outcome.rows = fixture.router.rows;
    return outcome;
}

void ExpectARace(const RaceOutcome& first) {
    EXPECT_EQ(1, first.handOvers);
    ASSERT_EQ(6u, first.rows.size());
    EXPECT_TRUE(first.everyOpponentFinished);
    EXPECT_GT(first.lowest, -5.0f);  // nobody fell through
    int players = 0;
    for (size_t i = 0; i < first.rows.size(); ++i) {
        players += first.rows[i].isPlayer ? 1 : 0;
        if (i > 0) {
            EXPECT_GE(first.rows[i].time, first.rows[i - 1].time);
        }
    }
    EXPECT_EQ(1, players);
    // A race, not a procession: the field spreads over a few seconds, not minutes.
    const float spread = first.rows.back().time - first.rows.front().time;
    EXPECT_GT(spread, 0.2f);
    EXPECT_LT(spread, 30.0f);
}

// Every map: set-up to one hand-over of six rows, every opponent home, nobody lost.
TEST(RaceRunTest, EveryMapRacesFromTheGridToOneHandOver) {
    for (const char* map : RaceTrackScenes::kMaps) {
        SCOPED_TRACE(map);
        ExpectARace(RunWholeRace(11, map));
    }
}

TEST(RaceRunTest, TheSameSeedGivesTheSameRows) {
    const RaceOutcome first = RunWholeRace(11);
    const RaceOutcome again = RunWholeRace(11);
    ASSERT_EQ(first.rows.size(), again.rows.size());
    for (size_t i = 0; i < first.rows.size(); ++i) {
        EXPECT_EQ(first.rows[i].name, again.rows[i].name);
        EXPECT_EQ(first.rows[i].time, again.rows[i].time);
        EXPECT_EQ(first.rows[i].order, again.rows[i].order);
    }
}

}  // namespace

#include "game/race/core/health_manager.h"
#include "game/race/core/opponent_difficulty.h"
#include "game/race/core/ragdoll_activator.h"
#include "platform/physics/rigidbody.h"

namespace {

// The opponents' stats come from the difficulty list in slot order; their speed from the
// level's default speed, their other stats from the player's bike.
TEST(RaceSetUpTest, OpponentsTakeTheirStatsFromTheDifficultyList) {
    RaceFixture fixture(Autopilot());
    ASSERT_TRUE(fixture.RunToStart());
    const GameController& race = fixture.race();
    const float rating = fixture.data->_player->userData.levelPoint();
    const std::vector<AILevelData> levels = AIGameLevel::GetAIList(rating, 5);
    const LevelData* level = fixture.data->currentMode()->currentLevel();
    const float speed = level->speedDefault - fixture.data->remoteConfig.DecreaseSpeed;
    ASSERT_EQ(5u, race.aIControllers.size());
    for (size_t j = 0; j < race.aIControllers.size(); ++j)
        EXPECT_FLOAT_EQ(levels[j].scaleValue * speed / GameController::speedMultiplier,
                        race.aIControllers[j]->m_input->maxSpeedBase);
    const int slot = race.spawnPlan.playerSlot;
    EXPECT_TRUE(slot == 4 || slot == 5);
    EXPECT_FLOAT_EQ(0.3f * static_cast<float>(slot - 3), race.player->m_input->aiRightTarget);
}

// Each opponent takes its own name of one draw: none comes twice in a race.
TEST(RaceSetUpTest, NoOpponentNameComesTwiceInARace) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        RaceFixture fixture(Autopilot(), seed);
        fixture.RunUntil([] { return false; }, 0.2f);
        std::set<std::string> names;
        for (const auto& racer : fixture.race().aIControllers)
            if (racer->fakePlayer) names.insert(racer->fakePlayer->fakePlayerData->name);
        ASSERT_EQ(fixture.race().aIControllers.size(), 5u);
        EXPECT_EQ(names.size(), 5u) << "seed " << seed;
    }
}

// A fly-by shorter than the freeze delay: the freeze is called off, nobody stays frozen.
TEST(RaceSetUpTest, AShortFlyByLeavesNoRacerFrozen) {
    RaceSceneSettings settings = Autopilot();
    settings.flyBySeconds = 0.0f;
    RaceFixture fixture(settings);
    ASSERT_TRUE(fixture.RunToStart());
    fixture.RunUntil([] { return false; }, 2.0f);
    for (const auto& racer : fixture.race().lstRacer)
        EXPECT_FALSE(racer->m_rigidbody->isKinematic()) << racer->gameObject().name();
    EXPECT_GT(fixture.race().player->m_controller->velMag, 5.0f);
}

// The event race ends in the step its minute runs out, and that step still ranks.
TEST(RaceEndTest, AnEventRaceEndsAtStepThreeThousandOrderedByDistance) {
    RaceFixture fixture(Autopilot());
    fixture.router.type = EventsType::EventE;
    ASSERT_TRUE(fixture.RunToStart());
    ASSERT_TRUE(fixture.RunUntil([&] { return fixture.router.handOvers > 0; }, 70.0f));
    EXPECT_NEAR(60.0f, fixture.race().raceTime, 0.01f);
    EXPECT_GE(fixture.race().raceTime, 60.0f);
    EXPECT_LT(fixture.race().raceTime - 0.02f, 60.0f);
    const auto& rows = fixture.router.rows;
    ASSERT_EQ(6u, rows.size());
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].distance, rows[i].distance);
    fixture.RunUntil([] { return false; }, 2.0f);
    EXPECT_EQ(1, fixture.router.handOvers);
}

// Crashes: refused while the race is off, taken once while on; one ragdoll at a time; a
// route of no length cannot put NaN into a top speed.
TEST(RaceCrashTest, CrashesOutsideTheRaceAreRefusedAndRagdollsDoNotStack) {
    RaceFixture fixture(Autopilot());
    ASSERT_TRUE(fixture.RunUntil([&] { return fixture.race().player.get() != nullptr; }, 2.0f));
    CarPropManager& player = *fixture.race().player;
    player.OnDead({1, 0, 0}, player.transform().position());
    EXPECT_FALSE(player.m_healthManager->_isDead);
    EXPECT_FALSE(fixture.race().isDead);

    ASSERT_TRUE(fixture.RunToStart());
    RagdollActivator& ragdoll = *player.ragdollActivator;
    player.OnDead({1, 0, 0}, player.transform().position());
    ragdoll.ActivateRagdoll();
    player.OnDead({1, 0, 0}, player.transform().position());
    ragdoll.ActivateRagdoll();
    EXPECT_EQ(1, ragdoll.activations);
    EXPECT_TRUE(fixture.race().isDead);
    EXPECT_FALSE(fixture.race().isRace());
    // The free revive puts the player back and, once his rider is on the bike again (7 s at
    // the latest), the race on again.
    ASSERT_TRUE(fixture.RunUntil([&] { return fixture.race().isRace(); }, 10.0f));
    EXPECT_FALSE(ragdoll.isRagdollActivated);
    EXPECT_FALSE(player.m_healthManager->_isDead);

    fixture.race().raceDistance = 0.0f;
    fixture.RunUntil([] { return false; }, 0.5f);
    for (const auto& racer : fixture.race().aIControllers)
        EXPECT_TRUE(std::isfinite(racer->m_controller->bikeSettings.maxSpeed));
}

// The rider's fall is called 0.25 s of real time after the crash, and only while he is there.
TEST(RaceCrashTest, TheDelayedFallDiesWithTheThrownRider) {
    RaceFixture fixture(Autopilot());
    ASSERT_TRUE(fixture.RunToStart());
    RagdollActivator& ragdoll = *fixture.race().player->ragdollActivator;
    ragdoll.ActivateRagdoll();
    ASSERT_NE(nullptr, ragdoll.characterRagdollInstance());
    ASSERT_NE(nullptr, ragdoll.bikeRagdollInstance());
    engine::Object::DestroyImmediate(ragdoll.characterRagdollInstance());
    fixture.RunUntil([] { return false; }, 0.5f);
    EXPECT_TRUE(ragdoll.isRagdollActivated);
    ragdoll.ResetBike();  // nobody left to get up: the bike is back at once
    EXPECT_FALSE(ragdoll.isRagdollActivated);
    EXPECT_EQ(nullptr, ragdoll.bikeRagdollInstance());
}

}  // namespace

#include "game/frontend/kit/ads_gateway.h"

namespace {

// Counts the medium rectangles asked to load.
class LoadedMrecs : public AdsGateway {
public:
    LoadedMrecs() { SetCurrent(this); }
    ~LoadedMrecs() override { SetCurrent(nullptr); }
    LoadedMrecs(const LoadedMrecs&) = delete;
    LoadedMrecs& operator=(const LoadedMrecs&) = delete;
    bool UseAdmobInterCompleted() const override { return false; }
    void ShowInter(const std::string&, std::function<void()> done) override {
        if (done) done();
    }
    void LoadMrec(Tolvane::MrecName name) override { loaded.push_back(name); }
    std::vector<Tolvane::MrecName> loaded;
};

// The result screen's medium rectangle is asked for once, at the race's end, not before.
TEST(RaceEndTest, TheEndAsksOnceForTheResultScreensMediumRectangle) {
    LoadedMrecs ads;
    RaceFixture fixture(Autopilot());
    fixture.router.type = EventsType::EventE;
    ASSERT_TRUE(fixture.RunToStart());
    ASSERT_TRUE(fixture.RunUntil([&] { return fixture.race().raceTime > 59.0f; }, 70.0f));
    EXPECT_TRUE(ads.loaded.empty());
    ASSERT_TRUE(fixture.RunUntil([&] { return fixture.router.handOvers > 0; }, 5.0f));
    fixture.RunUntil([] { return false; }, 1.0f);
    EXPECT_EQ(std::vector<Tolvane::MrecName>{Tolvane::MrecName::Mrec_End_Level}, ads.loaded);
}

// Real contacts: running into an opponent well above 30 wrecks him, throws his rider off and
// starts the wreck replay, while the player rides on; a touch at 20 only pushes him.
TEST(RaceCrashTest, RammingAnOpponentWrecksHimATouchPushesHim) {
    RaceFixture fixture(Autopilot());
    ASSERT_TRUE(fixture.RunToStart());
    fixture.RunUntil([] { return false; }, 3.0f);
    GameController& race = fixture.race();
    CarPropManager& player = *race.player;
    auto runInto = [&](CarPropManager& opponent, float closing) {
        const engine::Vector3 forward = opponent.transform().forward();
        player.m_rigidbody->SetPosition(opponent.transform().position() - forward * 2.5f);
        player.m_rigidbody->SetRotation(opponent.transform().rotation());
        player.m_rigidbody->SetVelocity(opponent.m_rigidbody->velocity() + forward * closing);
    };
    CarPropManager& first = *race.aIControllers[0];
    first.m_rigidbody->SetVelocity(first.transform().forward() * 2.0f);
    runInto(first, 18.0f);  // 20 at the touch
    ASSERT_TRUE(
        fixture.RunUntil([&] { return first.m_rigidbody->velocity().magnitude() > 12.0f; }, 0.5f));
    EXPECT_FALSE(first.ragdollActivator->isRagdollActivated);
    EXPECT_FALSE(race.isDestroyAnim);

    CarPropManager& second = *race.aIControllers[1];
    runInto(second, 45.0f);
    ASSERT_TRUE(
        fixture.RunUntil([&] { return second.ragdollActivator->isRagdollActivated; }, 0.5f));
    EXPECT_NE(nullptr, second.ragdollActivator->characterRagdollInstance());
    EXPECT_TRUE(race.isDestroyAnim);
    EXPECT_FALSE(player.ragdollActivator->isRagdollActivated);
    EXPECT_TRUE(race.isRace());
    // Back on the route 2 s later, with no rider left lying about.
    ASSERT_TRUE(
        fixture.RunUntil([&] { return !second.ragdollActivator->isRagdollActivated; }, 4.0f));
    fixture.RunUntil([] { return false; }, 0.1f);
    EXPECT_EQ(nullptr, second.ragdollActivator->characterRagdollInstance());
}

}  // namespace
