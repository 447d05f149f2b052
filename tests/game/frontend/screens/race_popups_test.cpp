/*
 * Three popups are driven inside a menu scene by clicking buttons, sending advert rewards and
 * letting frames run. Each fixture binds a reference to a popup the scene has already built and
 * hands it the game data before a test shows it. A recurring rule is that one choice has one
 * effect: taps and rewards can still arrive while a popup hides, and they must change nothing.
 * Results are read from the texts, the game data, the records kept by router and ads, and callback
 * counters.
 */
#include <gtest/gtest.h>

#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/menu_data_scene.h"

using namespace frontend_testing;

namespace {

using Tolvane::ADTYPE;

class BuyCarTest : public MenuDataScene {
protected:
    // A reference member has to be bound here. The scene is ready by then, because a base class is
    // constructed before the members of the derived one.
    BuyCarTest() : popup(*scene.ui.home.buyCar) { popup.Init(data_.get(), &scene.manager()); }

    // Bike ids count from 1, list positions from 0.
    CarData& Bike(int id) { return data_->carDatas.listCar[static_cast<size_t>(id - 1)]; }
    // Bikes and prices must be set up before this call, since the popup chooses its bike and fills
    // in its texts on the way. The half second of frames lets it appear.
    void Offer() {
        popup.SetData([this] { ++nextActions; });
        scene.manager().ShowBuyCar({});
        scene.Run(0.5f);
    }

    UIPopupBuyCar& popup;
    int nextActions = 0;
};

TEST_F(BuyCarTest, TheLastAdvertObtainsTheBikeOnceAndRefreshesItsCount) {
    CarData& drifter = Bike(2);
    // The kind comes from the game data. The test relies on a Coin bike, which can be had by
    // adverts as well as by paying.
    ASSERT_EQ(drifter.unLockType, UNLOCKTYPE::Coin);
    drifter.priceAds = 3;
    drifter.adsCount = 2;
    Offer();
    ASSERT_EQ(popup.currentCar, &drifter);
    EXPECT_EQ(popup.txtBuyAds->text(), "2/3");
    EXPECT_TRUE(popup.btnBuy->gameObject().activeSelf());

    // The click only asks for an advert. The count goes up when a reward of the same advert type
    // arrives, so COMPLETE_X3 in between leaves it at 2.
    popup.btnBuyAds->onClick.Invoke();
    ASSERT_EQ(ads.requested.size(), 1u);
    EXPECT_EQ(ads.requested[0], ADTYPE::BUY_CAR_COMPLETE);
    ads.rewards.Invoke(ADTYPE::COMPLETE_X3);  // another screen's reward
    EXPECT_EQ(drifter.adsCount, 2);

    // The last reward both raises the count from 2 to 3 and gives the bike, and one write has to
    // cover the two.
    const int writes = store_.playerWrites;
    ads.rewards.Invoke(ADTYPE::BUY_CAR_COMPLETE);
    EXPECT_EQ(popup.txtBuyAds->text(), "3/3");
    EXPECT_TRUE(drifter.isOwner);
    EXPECT_EQ(router.boughtBikes, std::vector<int>{drifter.id});
    EXPECT_EQ(nextActions, 1);
    EXPECT_EQ(store_.playerWrites, writes + 1);

    // A reward or tap arriving while the popup hides changes nothing.
    ads.rewards.Invoke(ADTYPE::BUY_CAR_COMPLETE);
    popup.OnBuy();
    EXPECT_EQ(drifter.adsCount, 3);
    EXPECT_EQ(nextActions, 1);
    EXPECT_EQ(router.boughtBikes.size(), 1u);
    // No frame has passed since the bike was obtained, so the checks above met a popup still on
    // its way out; this gives it time to finish.
    scene.Run(1.5f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(BuyCarTest, ACashBikeNeedsItsPriceAndIsPaidOnce) {
    // The first suitable bike not owned is the one offered, so those ahead of bike 4 are marked as
    // owned.
    for (int id = 2; id <= 3; ++id) Bike(id).isOwner = true;
    CarData& viper = Bike(4);
    ASSERT_EQ(viper.unLockType, UNLOCKTYPE::Cash);
    viper.unlockPrice = 50;
    data_->_player->cashCurrency = 40;
    const int coins = data_->_player->coinCurrency;
    Offer();
    ASSERT_EQ(popup.currentCar, &viper);
    EXPECT_EQ(popup.txtPrice->text(), "50");
    EXPECT_TRUE(popup.iconCash->activeSelf());
    EXPECT_FALSE(popup.iconCoin->activeSelf());

    // 40 is short of 50. The toast appears and the offer stays open, so the next tap can still
    // succeed.
    popup.OnBuy();
    EXPECT_FALSE(viper.isOwner);
    EXPECT_TRUE(scene.ui.toast->isShow) << "not enough money";

    data_->_player->cashCurrency = 60;
    popup.OnBuy();
    // The second tap finds the bike already owned: one payment leaves 60 - 50 = 10, and the next
    // action has run once.
    popup.OnBuy();
    EXPECT_TRUE(viper.isOwner);
    EXPECT_EQ(data_->_player->cashCurrency, 10);
    EXPECT_EQ(data_->_player->coinCurrency, coins);
    EXPECT_EQ(nextActions, 1);
}

TEST_F(BuyCarTest, ClosingEndsTheOfferAndNothingLeftToOfferIsSaid) {
    Offer();
    popup.btnClose->onClick.Invoke();
    // The popup keeps currentCar after closing, so its count can still be read, but the late
    // reward is not added and the next action does not run.
    ads.rewards.Invoke(ADTYPE::BUY_CAR_COMPLETE);
    EXPECT_EQ(popup.currentCar->adsCount, 0);
    EXPECT_EQ(nextActions, 0);

    // The two kinds skipped here are not offered by this popup, so it has to report that no bike
    // is left even if some of them are not owned.
    for (CarData& bike : data_->carDatas.listCar)
        if (bike.unLockType != UNLOCKTYPE::DailyReward && bike.unLockType != UNLOCKTYPE::EventE)
            bike.isOwner = true;
    popup.SetData({});
    EXPECT_TRUE(popup.currentCarNull);
}

class SelectMapTest : public MenuDataScene {
protected:
    SelectMapTest() : popup(*scene.ui.home.selectMap) { popup.Init(data_.get(), &scene.manager()); }
    // A cell without a level is switched off, not removed, so all three positions can be asked.
    bool CellShown(size_t i) { return popup.listItemMap[i]->gameObject().activeSelf(); }

    UIPopupSelectMap& popup;
};

TEST_F(SelectMapTest, AChosenMapTakesTheCurrentLevelsPlaceAndRacesOnce) {
    ModeLevelData& easy = data_->levelDatas.listMode[0];
    // With level 2 current, the three cells hold levels 2, 3 and 4, which are listLevel[1] to
    // listLevel[3].
    easy.currentLevelIndex = 2;
    // Copied before the click, because the choice changes the names in the list.
    const std::string third = easy.listLevel[2].name;
    int closes = 0;
    scene.manager().ShowSelectMap([&closes] { ++closes; }, {});
    scene.Run(0.6f);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(CellShown(i)) << i;
    EXPECT_EQ(popup.listItemMap[2]->txtNameMap->text(), easy.listLevel[3].name);
    EXPECT_EQ(ads.hiddenMrecs, std::vector<Tolvane::MrecName>{Tolvane::MrecName::Mrec_End_Level});

    // The middle cell is level 3. Choosing it puts that map in the place of level 2 and stores 3
    // under the current level's number. If the second click counted, level 4 would replace it and
    // the race would restart twice.
    popup.listItemMap[1]->btnSelectMap->onClick.Invoke();
    popup.listItemMap[2]->btnSelectMap->onClick.Invoke();  // while it hides
    EXPECT_EQ(easy.listLevel[1].name, third);
    EXPECT_EQ(preferences_.GetInt("Level_2_select"), 3);
    EXPECT_EQ(router.restarts, 1);
    // A choice goes on through the router; the close callback is kept for closing without one.
    EXPECT_EQ(closes, 0);
}

TEST_F(SelectMapTest, ClosingRacesTheCurrentMapOnceAndOtherModesOfferOnlyIt) {
    data_->currentModeType = MODETYPE::Normal;
    int closes = 0;
    scene.manager().ShowSelectMap([&closes] { ++closes; }, {});
    scene.Run(0.6f);
    EXPECT_TRUE(CellShown(0));
    EXPECT_FALSE(CellShown(1));
    EXPECT_FALSE(CellShown(2));
    popup.btnClose->onClick.Invoke();
    // The second click comes before any frame has run, while the popup is still hiding, and must
    // not call back again.
    popup.btnClose->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(router.restarts, 0);
}

class LevelUpTest : public MenuDataScene {
protected:
    LevelUpTest() : popup(*scene.ui.home.levelUp) {
        // This must come before StartGame, which takes the present level as the last one shown.
        // The test then raises the level to 4, and the popup counts up from 2.
        data_->_player->playerLevel = 2;
        popup.StartGame(data_.get());
    }
    UIPopupLevelUp& popup;
};

TEST_F(LevelUpTest, TheRewardIsPaidWhenPreparedAndOnlyItsGroupIsRevealed) {
    data_->_player->playerLevel = 4;
    data_->currentCoinReward = 5000;
    data_->currentCashReward = 0;
    const int coins = data_->_player->coinCurrency;
    scene.manager().ShowLevelUp({});
    EXPECT_EQ(data_->_player->coinCurrency, coins + 5000) << "paid before any count";
    // Clearing the reward as it is paid keeps the same 5000 from being paid again, and the coins
    // do not depend on the animation being played to its end.
    EXPECT_EQ(data_->currentCoinReward, 0);
    EXPECT_EQ(popup.levelText->text(), "2");
    EXPECT_EQ(popup.levelAnimText->text(), "4");
    // Long enough for the count from 2 to 4 and for the reveal; the scale of 1 below shows the
    // reward at its full size.
    scene.Run(4.0f);
    EXPECT_EQ(popup.levelText->text(), "4") << "counted over both levels";
    EXPECT_EQ(popup.lastLevel, 4);
    EXPECT_TRUE(popup.coinGroup->activeSelf());
    EXPECT_FALSE(popup.cashgroup->activeSelf());
    EXPECT_EQ(popup.coinText->text(), "5000");
    EXPECT_FLOAT_EQ(popup.RewardCoin->transform().localScale().x, 1.0f);
}

}  // namespace
