/*
 * Takes the result screen through its stages after a race: the hand-over, the standings, the
 * reward panel with its counts, and the button that leaves. The fixture publishes a fake router
 * and fake adverts through their static SetCurrent links and passes the data, router and UI root
 * to the screen. A typical test calls Finish, presses Continue once to reach the rewards, waits
 * 2.2 s for the buttons, and presses again to leave by a route that the fake router records by
 * name.
 */
#include "game/frontend/screens/ui_complete.h"

#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/random_scale_reward.h"
#include "game/frontend/screens/ui_finish.h"
#include "game/frontend/screens/ui_finish_item.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_reward_complete.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/game/app/data/game_data_fixture.h"
#include "tests/game/frontend/screens/frontend_scene.h"

namespace {

using frontend_testing::FrontendScene;

class FakeRouter : public RouteFlowLink {
public:
    EventsType type = EventsType::None;
    std::vector<std::string> routes;

    bool gameLoaded() const override { return true; }
    bool isOnRace() const override { return true; }
    void ShowHome() override { routes.push_back("ShowHome"); }
    void OnRestartGame() override { routes.push_back("OnRestartGame"); }
    // The flag is folded into the recorded name, so comparing the list also checks which variant
    // was asked for.
    void OnShowSelectLevel(bool playAnimMode) override {
        routes.push_back(playAnimMode ? "OnShowSelectLevel(anim)" : "OnShowSelectLevel");
    }
    void OnShowEvent() override { routes.push_back("OnShowEvent"); }
    EventsType raceType() const override { return type; }
};

class FakeAds : public AdsGateway {
public:
    std::vector<Tolvane::ADTYPE> rewards;
    engine::Event<Tolvane::ADTYPE> rewardComplete;

    // With the interstitial off, the result screen follows the race as soon as its wait is over.
    bool UseAdmobInterCompleted() const override { return false; }
    void ShowInter(const std::string&, std::function<void()> done) override { done(); }
    // Only records the request and leaves the callback uncalled; payment has to come from the
    // rewardComplete event, which a test raises itself.
    void ShowReward(Tolvane::ADTYPE type, std::function<void()>) override {
        rewards.push_back(type);
    }
    engine::Event<Tolvane::ADTYPE>* RewardCompleted() override { return &rewardComplete; }
};

// Builds six rows in finishing order with the player in the row numbered place. Times run from 91
// s for the first to 96 s for the sixth, and only the player's row has distance 2000 and topCount
// 2. A place outside 1 to 6 gives a table without a player.
std::vector<FakePlayerData> Standings(int place) {
    std::vector<FakePlayerData> rows;
    for (int i = 1; i <= 6; ++i) {
        FakePlayerData row;
        row.name = i == place ? "You" : "rider " + std::to_string(i);
        row.carName = "Bike " + std::to_string(i);
        row.order = i;
        row.isPlayer = i == place;
        row.lapComplete = 3;
        row.topCount = i == place ? 2 : 0;
        row.time = 90.0f + static_cast<float>(i);
        row.distance = i == place ? 2000.0f : 1500.0f;
        rows.push_back(row);
    }
    return rows;
}

// The main UI with its result screen over a started game at player level 5, a router and an
// advert controller that the test answers for.
class UICompleteTest : public GameDataTest {
protected:
    UICompleteTest() {
        data_->LoadData();
        data_->_player->playerLevel = 5;
        data_->_player->coinCurrency = 1000;
        RouteFlowLink::SetCurrent(&router);
        AdsGateway::SetCurrent(&ads);
        complete().Init(data_.get(), &router, &scene.manager());
        level.reward = 500;
        level.expReward = 10;
        level.id = 1;
    }
    // This body runs before the members are destroyed, so the static links no longer point at ads
    // and router when those go.
    ~UICompleteTest() override {
        AdsGateway::SetCurrent(nullptr);
        RouteFlowLink::SetCurrent(nullptr);
    }

    UIComplete& complete() { return *scene.ui.complete; }
    UIRewardComplete& rewards() { return *complete().uiRewardComplete; }
    // The race hands over; the screen shows 3 s later and its entrance ends.
    void Finish(int place) {
        scene.manager().ShowComplete(&level, Standings(place), 150, 5);
        scene.Run(3.6f);
    }
    void Continue() { complete().btnContinue->onClick.Invoke(); }

    FrontendScene scene;
    FakeRouter router;
    FakeAds ads;
    LevelData level;
};

TEST_F(UICompleteTest, AWinShowsThePlaceThenCountsTheRewardAndGoesOn) {
    Finish(1);
    UIComplete& screen = complete();
    EXPECT_EQ(scene.manager().lastStateActive, UIGameState::Complete);
    EXPECT_EQ(screen.txtRanknum->text(), "1");
    EXPECT_EQ(screen.txtRank->text(), "ST");
    EXPECT_TRUE(screen.rankWin->activeSelf());
    EXPECT_FALSE(screen.rankLose->activeSelf());
    for (const auto& star : screen.starList) EXPECT_TRUE(star->activeSelf());
    UIFinish& finish = *screen.uiFinish;
    EXPECT_TRUE(finish.gameObject().activeSelf());
    EXPECT_FALSE(rewards().gameObject().activeSelf());
    UIFinishItem& first = *finish.uIFinishItems[0];
    EXPECT_EQ(first._name->text(), "YOU");
    // The first row's time is 90 + 1 = 91 s, shown as minutes, seconds and hundredths.
    EXPECT_EQ(first.time->text(), "01:31.00");
    EXPECT_TRUE(first.playerBG->gameObject().activeSelf());
    EXPECT_FALSE(finish.uIFinishItems[1]->playerBG->gameObject().activeSelf());
    // The whole reward, 4450 for the player plus 500 for the level, is already credited here,
    // before the panel counts it up. The 150 collected coins are shown later but are not part of
    // this sum.
    EXPECT_EQ(data_->_player->coinCurrency, 1000 + 4950);

    // Continue pressed before the automatic step: the reward panel, then the counts.
    Continue();
    EXPECT_FALSE(finish.gameObject().activeSelf());
    EXPECT_TRUE(rewards().gameObject().activeSelf());
    EXPECT_FALSE(screen.btnContinue->gameObject().activeSelf());
    scene.Run(2.2f);
    EXPECT_TRUE(screen.btnContinue->gameObject().activeSelf());
    EXPECT_TRUE(screen.btnHome->gameObject().activeSelf());
    EXPECT_EQ(rewards().txtPlayerReward->text(), "4450");
    EXPECT_EQ(rewards().txtLevelReward->text(), "500");
    EXPECT_EQ(rewards().coinCollected->text(), "+150");
    EXPECT_TRUE(screen.iconNext->activeSelf());
    // The first Continue only changed panels, so no route may be asked for until the second one.
    EXPECT_TRUE(router.routes.empty());
    Continue();
    EXPECT_EQ(router.routes, std::vector<std::string>{"OnRestartGame"});
}

TEST_F(UICompleteTest, ALossOffersAReplayAfterTheAutomaticContinue) {
    // Place 5 is worse than the 3 needed to win, so the result counts as a loss.
    data_->remoteConfig.MinRankToWin = 3;
    Finish(5);
    UIComplete& screen = complete();
    EXPECT_EQ(screen.txtRanknum->text(), "5");
    EXPECT_EQ(screen.txtRank->text(), "TH");
    EXPECT_TRUE(screen.rankLose->activeSelf());
    for (const auto& star : screen.starList) EXPECT_FALSE(star->activeSelf());
    scene.Run(3.0f);  // the automatic continue
    EXPECT_TRUE(rewards().gameObject().activeSelf());
    EXPECT_TRUE(screen.checkCompleteFirst);
    EXPECT_TRUE(screen.iconReplay->activeSelf());
    EXPECT_FALSE(screen.iconNext->activeSelf());
    EXPECT_EQ(data_->_player->userData.totalLose, 1);
    complete().btnHome->onClick.Invoke();
    EXPECT_EQ(router.routes, std::vector<std::string>{"ShowHome"});
}

// At player level 2 the map choice opens 2 s after the buttons come back, unless the player
// pressed Home first.
class UICompleteMapChoiceTest : public UICompleteTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(UICompleteMapChoiceTest, OpensByItselfUnlessThePlayerWentHome) {
    const bool home = GetParam();
    data_->_player->playerLevel = 2;
    Finish(1);
    Continue();
    scene.Run(2.2f);
    if (home) complete().btnHome->onClick.Invoke();
    // Outlasts the 2 s delay, so by now the popup has either opened or been stopped.
    scene.Run(2.5f);
    EXPECT_EQ(scene.manager().popupSelectMap->isShow, !home);
}

INSTANTIATE_TEST_SUITE_P(HomeOrNot, UICompleteMapChoiceTest, ::testing::Bool());

TEST_F(UICompleteTest, TheLastLevelOfAModeLeadsToLevelSelectionWithTheModeAnimation) {
    // Index 10 puts the mode on its last level, so the second Continue asks for level selection;
    // in the win test, which leaves the index alone, it restarts the game instead.
    data_->levelDatas.listMode[0].currentLevelIndex = 10;
    Finish(2);
    Continue();
    scene.Run(2.2f);
    Continue();
    EXPECT_EQ(router.routes, std::vector<std::string>{"OnShowSelectLevel(anim)"});
    EXPECT_EQ(data_->currentModeType, MODETYPE::Normal);
}

TEST_F(UICompleteTest, TheMultiplierSweepsAndPaysTheFrozenCellOnce) {
    Finish(1);
    Continue();
    scene.Run(0.6f);
    RandomScaleReward& bar = *rewards().randomScaleReward;
    EXPECT_TRUE(bar.bar().isActive()) << "the sweep runs while the bar is up";
    EXPECT_GT(bar.bar().time(), 0.0f);
    rewards().adsBtn->onClick.Invoke();
    EXPECT_EQ(ads.rewards, std::vector<Tolvane::ADTYPE>{Tolvane::ADTYPE::COMPLETE_X3});
    const int frozen = bar.bar().shownReward();
    // The bar shows the full reward times the factor of the highlighted cell, so dividing by 4950
    // gives that factor, which must be at least 2.
    const int cell = frozen / 4950;
    ASSERT_GE(cell, 2);
    scene.Run(0.5f);
    EXPECT_EQ(bar.bar().shownReward(), frozen) << "the highlight stays where it was clicked";

    const int coins = data_->_player->coinCurrency;
    // A completed advert of another type must not pay this reward.
    ads.rewardComplete.Invoke(Tolvane::ADTYPE::SPIN);
    EXPECT_EQ(data_->_player->coinCurrency, coins);
    ads.rewardComplete.Invoke(Tolvane::ADTYPE::COMPLETE_X3);
    // The 4950 was credited with the result, so the advert adds only the difference: with factor 3
    // the bar shows 14850 and 9900 is added.
    EXPECT_EQ(data_->_player->coinCurrency, coins + frozen - 4950);
    EXPECT_EQ(UIToast::Instance()->message->text(),
              "You have received " + std::to_string(frozen) + " coins!");
    EXPECT_FALSE(rewards().adsBtn->IsInteractable());
    ads.rewardComplete.Invoke(Tolvane::ADTYPE::COMPLETE_X3);
    EXPECT_EQ(data_->_player->coinCurrency, coins + frozen - 4950) << "paid once";
}

TEST_F(UICompleteTest, AnEventRaceShowsDistancesAndReturnsToItsScreen) {
    router.type = EventsType::EventE;
    // A copy keeps the raced stage fixed while the win moves currentLevelIndex on.
    EventLevelData stage = *data_->eventELevelDatas.currentLevel();
    scene.manager().ShowCompleteEvent(&stage, Standings(1), 150, 0);
    scene.Run(3.6f);
    UIFinish& finish = *complete().uiFinish;
    // An event shows distance in the time column: 2000 becomes 1.243008, which is 0.000621504 per
    // unit.
    EXPECT_EQ(finish.uIFinishItems[0]->time->text(), "1.243008");
    EXPECT_EQ(data_->eventELevelDatas.currentLevelIndex, 2);
    Continue();
    // The amount is settled as soon as the panel opens, before its counts have run.
    EXPECT_EQ(rewards().playerReward, 1543);
    scene.Run(2.2f);
    Continue();
    EXPECT_EQ(router.routes, std::vector<std::string>{"OnShowEvent"});
}

// At player level 2 an event result starts the automatic map choice too; continuing to the
// event screen ends it, so no level's map choice comes up over the events.
TEST_F(UICompleteTest, ContinuingToTheEventScreenStopsTheAutomaticMapChoice) {
    router.type = EventsType::EventE;
    EventLevelData stage = *data_->eventELevelDatas.currentLevel();
    scene.manager().ShowCompleteEvent(&stage, Standings(2), 150, 0);
    // The race's experience has just raised the player to level 2.
    data_->_player->playerLevel = 2;
    scene.Run(3.6f);
    Continue();
    scene.Run(2.2f);
    Continue();
    ASSERT_EQ(router.routes, std::vector<std::string>{"OnShowEvent"});
    // These are the same waits, 2.2 s and 2.5 s, after which the map choice does open in the level
    // test. A popup still hidden here was therefore stopped by the second Continue and is not
    // merely late.
    scene.Run(2.5f);
    EXPECT_FALSE(scene.manager().popupSelectMap->isShow);
}

}  // namespace
