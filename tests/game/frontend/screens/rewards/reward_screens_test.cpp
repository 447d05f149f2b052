#include <gtest/gtest.h>

#include <algorithm>

#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_events.h"
#include "game/frontend/screens/rewards/ui_flip_image.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/ui_topbar.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/menu_data_scene.h"

namespace {

using Tolvane::ADTYPE;

// The reward screens over a started game, on the test's clock, each with its partners.
class RewardScreens : public frontend_testing::MenuDataScene {
protected:
    RewardScreens() : r(scene.ui.rewards) {
        engine::SetCurrentClock(&clock_);
        engine::GlobalRandom().InitState(3);
        UIManager& manager = scene.manager();
        manager._dataManager = data_.get();
        r.dailyReward->Init(data_.get(), &router, &manager);
        r.spin->InitGacha(data_.get(), &router, &manager);
        r.freeGold->Init(data_.get(), &manager);
        r.eventE->Init(data_.get(), &router, &manager);
        r.eventF->Init(data_.get(), &router, &manager);
        r.flipImage->Init(data_.get(), &manager);
    }
    ~RewardScreens() override { engine::SetCurrentClock(nullptr); }

    PlayerModel& player() { return *data_->_player; }
    const PlayerModel& saved() { return *store_.player; }
    // What a new run of the game would load from the saves.
    PlayerModel Reloaded() {
        Restart();
        return *data_->_player;
    }
    static void Press(const engine::WeakRef<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }

    RewardsUI& r;
};

TEST_F(RewardScreens, TheCalendarPaysItsDayOnceAndTheAdvertDoublesIt) {
    player().dayLogin = 5;  // day 6: 5000 coins
    player().canClaimDailyReward = true;
    const int coins = player().coinCurrency;
    scene.manager().ShowDailyLogin({});
    scene.Run(0.5f);
    ASSERT_TRUE(r.dailyReward->canClaim());
    EXPECT_FALSE(r.dailyReward->btnClose->gameObject().activeSelf());
    scene.Run(3.5f);
    EXPECT_TRUE(r.dailyReward->btnClose->gameObject().activeSelf());

    Press(r.dailyReward->btnWatchAds);
    ASSERT_EQ(ads.requested.back(), ADTYPE::DAILY_REWARD);
    ads.rewards.Invoke(ADTYPE::DAILY_REWARD);
    scene.Run(0.1f);  // the doubled claim runs from the main-thread queue
    EXPECT_EQ(saved().coinCurrency, coins + 10000);
    EXPECT_EQ(saved().dayLogin, 6);
    EXPECT_FALSE(saved().canClaimDailyReward);
    // A second tap or reward pays nothing more.
    r.dailyReward->OnClaim();
    ads.rewards.Invoke(ADTYPE::DAILY_REWARD);
    scene.Run(1.5f);
    EXPECT_FALSE(r.dailyReward->isShow);
    EXPECT_EQ(ads.hiddenMrecs, std::vector<Tolvane::MrecName>{Tolvane::MrecName::Mrec_Default});
    // Opened again on a claimed day: nothing to claim; its close button puts the advert away.
    scene.manager().ShowDailyLogin({});
    scene.Run(4.0f);
    EXPECT_FALSE(r.dailyReward->canClaim());
    Press(r.dailyReward->btnClose);
    scene.Run(0.5f);
    EXPECT_EQ(ads.hiddenMrecs.size(), 2u);
    EXPECT_EQ(Reloaded().coinCurrency, coins + 10000);
}

TEST_F(RewardScreens, AWheelPrizeIsKeptOnceWhenTheGameStopsMidSpin) {
    const int coins = player().coinCurrency, cash = player().cashCurrency;
    scene.manager().ShowSpin({});
    scene.Run(0.5f);
    Press(r.spin->btnSpin);
    ASSERT_TRUE(r.spin->isStarted());
    scene.Run(1.0f);
    // Drawn and paid at the start: the saves already hold it.
    const RewardModel prize =
        data_->tableAssets.gachaData.listGacha[static_cast<size_t>(r.spin->gachaAward)];
    const int coinPrize = prize.type == GachaType::GOLD ? prize.value : 0;
    const int cashPrize = prize.type == GachaType::CASH ? prize.value : 0;
    const int spinPrize = prize.type == GachaType::SPIN ? prize.value : 0;
    EXPECT_EQ(saved().coinCurrency, coins + coinPrize);
    EXPECT_EQ(saved().cashCurrency, cash + cashPrize);
    EXPECT_EQ(saved().freeSpin, spinPrize);
    EXPECT_EQ(saved().spinCount, 1);
    // The turn ends on the drawn cell and pays nothing more.
    scene.Run(4.5f);
    EXPECT_FALSE(r.spin->isStarted());
    EXPECT_EQ(r.spin->currentSector, r.spin->gachaAward);
    scene.Run(1.5f);
    Press(r.spin->btnClaim);
    EXPECT_EQ(saved().coinCurrency, coins + coinPrize);
    EXPECT_EQ(saved().cashCurrency, cash + cashPrize);
    // The next spin is an advert (or the free spin just won).
    EXPECT_EQ(r.spin->spinType, spinPrize > 0 ? SpinType::Free : SpinType::Ads);
}

TEST_F(RewardScreens, ATicketGoesOnlyWithARaceTheRouterTakes) {
    EventData& events = *data_->_eventData;
    events.freeTicketEventE = 5;
    scene.manager().SetUIActive(UIGameState::EventE);
    scene.Run(0.6f);
    router.acceptRaces = false;
    Press(r.eventE->btnRace);
    EXPECT_EQ(events.freeTicketEventE, 5);
    router.acceptRaces = true;
    Press(r.eventE->btnRace);
    EXPECT_EQ(router.races, std::vector<EventsType>{EventsType::EventE});
    EXPECT_EQ(store_.events->freeTicketEventE, 4);
    EXPECT_EQ(store_.events->lastClaimFreeTicketE, clock_.UtcNow());
    EXPECT_EQ(r.eventE->txtTimeRemainingClaimTicket->text(), "09:59");
    // Out of tickets: the no-ticket panel, and its advert fills them.
    events.freeTicketEventE = 0;
    Press(r.eventE->btnRace);
    EXPECT_TRUE(r.eventE->popRaceFail->activeSelf());
    Press(r.eventE->btnFullTicket);
    ads.rewards.Invoke(ADTYPE::TICKET_EVENT);
    EXPECT_EQ(store_.events->freeTicketEventE, 5);
}

TEST_F(RewardScreens, AClaimedStageIsSavedWithItsPrizeBeforeTheReveal) {
    auto& stages = data_->eventFLevelDatas.listEventLevel;
    ASSERT_FALSE(stages.empty());
    stages[0].statusEvent = StatusEvent::Complete;
    const int coins = player().coinCurrency + stages[0].valueCoinReward;
    const int cash = player().cashCurrency + stages[0].valueCashReward;
    scene.manager().SetUIActive(UIGameState::EventF);
    scene.Run(0.6f);
    UISelectEvent& cell = *r.eventF->listItemSelectEvent[0];
    Press(cell.m_button);
    // Saved at the tap; leaving now loses nothing, and a second tap pays nothing.
    EXPECT_EQ(saved().coinCurrency, coins);
    EXPECT_EQ(saved().cashCurrency, cash);
    EXPECT_EQ(store_.events->eventFLevelSaveDatas.listEventLevel.at(0).statusEvent,
              StatusEvent::Claimped);
    Press(cell.m_button);
    scene.manager().SetUIActive(UIGameState::Home);
    scene.Run(1.5f);
    const PlayerModel again = Reloaded();
    EXPECT_EQ(again.coinCurrency, coins);
    EXPECT_EQ(again.cashCurrency, cash);
}

// The garage behind event E's screen shows a prize bike as it is claimed, and the bike in use
// again when the player goes home; event F's back button leaves the stand alone.
TEST_F(RewardScreens, EventEPutsTheBikeInUseOnTheGarageStand) {
    GarageController& garage =
        engine::GameObject::Create("Garage").AddComponent<GarageController>();
    garage.CarPos = &engine::GameObject::Create("CarPos").transform();
    garage.tables = data_.get();
    data_->currentWeek = 1;
    auto& stages = data_->eventELevelDatas.listEventLevel;
    auto bikePrize = std::find_if(stages.begin(), stages.end(), [](const EventLevelData& stage) {
        return stage.typeEventReward == EventRewardType::ITEM;
    });
    ASSERT_NE(bikePrize, stages.end());
    bikePrize->statusEvent = StatusEvent::Complete;
    const auto& bikes = data_->carDatas.listCar;
    const CarData* prizeBike = &bikes.at(static_cast<size_t>(bikePrize->valueItemReward - 1));
    scene.manager().SetUIActive(UIGameState::EventE);
    scene.Run(0.6f);
    Press(r.eventE->listItemSelectEvent.at(static_cast<size_t>(bikePrize - stages.begin()))
              ->m_button);
    scene.Run(0.1f);
    EXPECT_EQ(player().currentCarIndex, prizeBike->id);
    EXPECT_EQ(garage.currentCar, prizeBike) << "the claimed bike stands behind the screen";

    // Something else on the stand; home from the top bar puts the bike in use back.
    garage.OnSelectCar(&bikes.front());
    scene.Run(0.1f);
    Press(scene.manager().popupTopBar->backButton);
    scene.Run(0.6f);
    EXPECT_EQ(garage.currentCar, prizeBike);
    EXPECT_EQ(scene.manager().lastStateActive, UIGameState::Home);

    garage.OnSelectCar(&bikes.front());
    scene.manager().SetUIActive(UIGameState::EventF);
    scene.Run(0.6f);
    Press(scene.manager().popupTopBar->backButton);
    scene.Run(0.6f);
    EXPECT_EQ(garage.currentCar, &bikes.front());
}

TEST_F(RewardScreens, TheThirdCardPaysAndUsesTheTurnAtOnce) {
    player().freeFlipImage = 1;
    const int coins = player().coinCurrency, cash = player().cashCurrency;
    scene.manager().SetUIActive(UIGameState::FlipImage);
    scene.Run(0.6f);
    const CardBoard& board = r.flipImage->board();
    FlipDataType won = FlipDataType::CASH;
    for (int i = 0, gold = 0; i < CardBoard::kCards && gold < 3; ++i)
        if (board.kindAt(i) == FlipDataType::GOLD) {
            ++gold;
            won = board.kindAt(i);
            Press(r.flipImage->uIFlipImageItems[static_cast<size_t>(i)]->m_Button);
        }
    ASSERT_TRUE(board.won());
    ASSERT_EQ(won, FlipDataType::GOLD);
    const FlipImageData& prize = data_->flipImageDatas.listFlipImageData[1];
    EXPECT_EQ(saved().freeFlipImage, 0);
    EXPECT_EQ(saved().coinCurrency, coins + prize.valueCoinReward);
    EXPECT_EQ(saved().cashCurrency, cash + prize.valueCashReward);
    // Left mid-reveal: the next show deals a fresh board and nothing is paid twice.
    scene.manager().SetUIActive(UIGameState::Home);
    scene.Run(1.5f);
    scene.manager().SetUIActive(UIGameState::FlipImage);
    scene.Run(0.6f);
    EXPECT_FALSE(r.flipImage->board().won());
    EXPECT_TRUE(r.flipImage->btnFlipFail->gameObject().activeSelf());
    EXPECT_EQ(saved().coinCurrency, coins + prize.valueCoinReward);
}

}  // namespace
