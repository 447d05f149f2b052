/*
 * Checks what follows a crash in a running race: a free revive is spent first, then an advert is
 * requested and the rider stays down until its completion callback runs. The race tests run a
 * RaceFixture on autopilot to the start and call Crash to put the player down. HeldAds keeps the
 * callback, so the test picks the moment at which the resume is queued. The resume is acted on in
 * a later frame, which is why a Step follows each call of pending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frontend/kit/ads_gateway.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/health_manager.h"
#include "game/race/core/ragdoll_activator.h"
#include "game/race/display/revive_rules.h"
#include "game/race/display/ui_gameplay.h"
#include "platform/ui/image.h"
#include "tests/game/race/core/race_fixture.h"

namespace {

// An advert controller that shows nothing itself: the test decides when it reports back.
class HeldAds : public AdsGateway {
public:
    std::vector<std::string> placements;
    // Empty until ShowInter has run, and calling an empty std::function throws; a second advert
    // replaces the callback of the first.
    std::function<void()> pending;

    bool UseAdmobInterCompleted() const override { return true; }
    void ShowInter(const std::string& placement, std::function<void()> onCompleted) override {
        placements.push_back(placement);
        pending = std::move(onCompleted);
    }
};

// Declare it after the HeldAds it installs: destruction runs in reverse order, so the global
// pointer is cleared before the controller it points to is gone.
struct AdsScope {
    explicit AdsScope(AdsGateway* ads) { AdsGateway::SetCurrent(ads); }
    ~AdsScope() { AdsGateway::SetCurrent(nullptr); }
};

RaceSceneSettings Autopilot() {
    RaceSceneSettings settings;
    settings.autopilot = true;
    settings.flyBySeconds = 3.0f;
    return settings;
}

// The player goes down in a running race.
void Crash(RaceFixture& f) {
    CarPropManager& player = *f.race().player;
    player.OnDead({1, 0, 0}, player.transform().position());
    player.ragdollActivator->ActivateRagdoll();
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(f.race().isDead);
}

TEST(ReviveRulesTest, NewPlayersGetThreeFreeRevivesOthersTheRemoteSetting) {
    struct Case {
        int totalWin, interCrash, revives;
    };
    // Below three wins the setting is ignored: 2 wins with a setting of 1 still give 3. From three
    // wins on it decides, and -2 gives 0 rather than a negative count.
    for (const Case& c : {Case{0, 0, 3}, Case{2, 1, 3}, Case{3, 1, 1}, Case{5, 0, 0},
                          Case{5, -2, 0}, Case{9, 4, 4}})
        EXPECT_EQ(c.revives, ReviveRules::FreeRevives(c.totalWin, c.interCrash))
            << c.totalWin << " " << c.interCrash;
}

TEST(CrashReviveTest, FreeReviveFirstThenTheCrashAdvertResumesWhenItReportsBack) {
    RaceFixture f(Autopilot());
    HeldAds ads;
    AdsScope scope(&ads);
    // Five wins rule out the new player's three revives, so the setting of 1 below decides what
    // reviveFree holds after RunToStart.
    f.data->_player->userData.totalWin = 5;
    f.data->remoteConfig.InterCrash = 1;
    ASSERT_TRUE(f.RunToStart());
    UIGameplay& ui = *UIGameplay::Instance();
    EXPECT_EQ(1, ui.reviveFree);

    Crash(f);
    EXPECT_TRUE(ui.onDeathFx->gameObject().activeSelf());
    EXPECT_FALSE(ui.inputGroup->activeSelf());
    // The predicate is never true, so this runs the full 1.9 s.
    f.RunUntil([] { return false; }, 1.9f);
    EXPECT_TRUE(f.race().isDead);                                      // the overlay still fades in
    ASSERT_TRUE(f.RunUntil([&] { return f.race().isRace(); }, 8.0f));  // the rider gets up
    EXPECT_EQ(0, ui.reviveFree);
    EXPECT_TRUE(ads.placements.empty());
    EXPECT_FALSE(ui.onDeathFx->gameObject().activeSelf());
    EXPECT_TRUE(ui.inputGroup->activeSelf());

    Crash(f);
    f.RunUntil([] { return false; }, 2.2f);
    ASSERT_EQ(std::vector<std::string>{"Crash"}, ads.placements);
    // Down until the advert reports back.
    f.RunUntil([] { return false; }, 3.0f);
    EXPECT_TRUE(f.race().isDead);
    EXPECT_TRUE(f.race().player->m_healthManager->_isDead);
    ads.pending();
    f.runtime.Step(RaceFixture::kFrame);
    EXPECT_FALSE(f.race().player->m_healthManager->_isDead);
    EXPECT_TRUE(f.RunUntil([&] { return f.race().isRace(); }, 10.0f));
}

TEST(CrashReviveTest, WithoutAnAdvertControllerTheCrashedPlayerStillGetsUp) {
    RaceFixture f(Autopilot());
    ASSERT_TRUE(f.RunToStart());
    // With no free revive and no AdsScope in this test, nobody will report back, so getting up
    // must not depend on a callback.
    UIGameplay::Instance()->reviveFree = 0;
    Crash(f);
    EXPECT_TRUE(f.RunUntil([&] { return f.race().isRace(); }, 10.0f));
    EXPECT_TRUE(f.log.Contains("no advert controller"));
}

TEST(CrashReviveTest, TheQueuedResumeSkipsARaceThatIsGone) {
    RaceFixture f(Autopilot());
    HeldAds ads;
    AdsScope scope(&ads);
    ASSERT_TRUE(f.RunToStart());
    UIGameplay::Instance()->reviveFree = 0;
    Crash(f);
    f.RunUntil([] { return false; }, 2.2f);
    ASSERT_TRUE(ads.pending);
    // Fetched while the race still exists; the last check reads the player's flag through this
    // reference after the race object is destroyed.
    HealthManager& health = *f.race().player->m_healthManager;
    // The player leaves the race while the advert shows, then it reports back.
    engine::Object::DestroyImmediate(&f.race().gameObject());
    ads.pending();
    f.runtime.Step(RaceFixture::kFrame);
    f.runtime.Step(RaceFixture::kFrame);
    EXPECT_TRUE(health._isDead);
}

}  // namespace
