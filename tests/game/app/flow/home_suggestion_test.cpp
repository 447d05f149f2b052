/*
 * Checks which single suggestion DecideHomeSuggestion picks for the home screen and what it
 * changes while picking. Tutorials come first, in the order upgrade, helmet, free gold, bike; then
 * the popup after two losses; then the lucky wheel. The tests prepare the player record in data_,
 * call the function, and compare its result, the caller's useSuggestion flag, the tutorial marks
 * and the record kept in store_. A shown tutorial clears the flag, while the popup and the wheel
 * need it set and leave it set.
 */
#include "game/app/flow/home_suggestion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "game/app/data/item_rules.h"
#include "tests/game/app/data/game_data_fixture.h"

namespace {

using Show = HomeSuggestionShow;
constexpr TutorialID kHomeTutorials[] = {TutorialID::Upgrade, TutorialID::Helmet,
                                         TutorialID::FreeGold, TutorialID::BuyMoto};

class HomeSuggestionTest : public GameDataTest {
protected:
    HomeSuggestionTest() { data_->LoadData(); }

    // Clears all four home tutorials before marking the given ones, so the result does not depend
    // on what was done before.
    void SetDone(std::initializer_list<TutorialID> done) {
        for (TutorialID id : kHomeTutorials) data_->ResetTutorialStatus(id);
        for (TutorialID id : done) data_->SetTutorialDone(id);
    }
    CarData& Bike() { return *data_->currentCar(); }
    // Takes the first match in list order, which is the bike the tutorial is expected to name.
    // Returns null when no bike sold for coins is left to buy.
    const CarData* FirstCoinBikeNotOwned() {
        for (const CarData& bike : data_->carDatas.listCar)
            if (!bike.isOwner && bike.unLockType == UNLOCKTYPE::Coin) return &bike;
        return nullptr;
    }
    // Counts the worn items of one kind. The rule checked with it is exactly one per kind, so both
    // 0 and 2 are failures.
    int Equiped(CustomizeType kind) {
        int count = 0;
        for (const ItemEntry& entry : ItemRules::Entries(*data_, kind))
            count += entry.item->statusItem == StatusItem::Equiped;
        return count;
    }
};

TEST_F(HomeSuggestionTest, TheTutorialsInTheirOrderThenTheLossPopupThenTheWheel) {
    const CarData* coinBike = FirstCoinBikeNotOwned();
    ASSERT_NE(coinBike, nullptr);
    const int32_t upgradePrice = Bike().itemsPrice.upgradePrice;
    const int32_t bikePrice = coinBike->unlockPrice;
    const int32_t bikeId = coinBike->id;  // the data is made again for each case
    // The coin amounts below rely on this: the upgrade price alone must not buy the bike, and one
    // coin less than the bike price must still cover an upgrade.
    ASSERT_GT(bikePrice, upgradePrice);
    // A helmet is always left to grant: the authored table has some not owned from the start.
    enum Coins { Rich, ForUpgrade, BelowUpgrade, BelowBike };
    struct Case {
        const char* what;
        int wins, losses, level;
        bool freeGold;
        int freeSpin;
        Coins coins;
        bool speedAtMax;
        std::initializer_list<TutorialID> done;
        bool useSuggestion;
        Show show;
        TutorialID marked;  // None: nothing newly marked
        int lossesAfter;
    };
    using T = TutorialID;
    // From one win on, an upgrade tutorial that is not done holds back the later ones even when it
    // cannot show, because coins are short or speed is at its maximum. The choice then falls to
    // the popup or the wheel. With no wins it does not block, so free gold and the bike can come
    // first.
    const Case cases[] = {
        {"first win, upgrade affordable",
         1,
         3,
         2,
         true,
         1,
         ForUpgrade,
         false,
         {},
         true,
         Show::UpgradeTutorial,
         T::Upgrade,
         3},
        {"upgrade before helmet",
         2,
         0,
         2,
         true,
         1,
         Rich,
         false,
         {},
         true,
         Show::UpgradeTutorial,
         T::Upgrade,
         0},
        {"upgrade short: no other tutorial, the wheel",
         2,
         0,
         2,
         true,
         1,
         BelowUpgrade,
         false,
         {},
         true,
         Show::LuckyWheel,
         T::None,
         0},
        {"speed at max: no other tutorial, the loss popup",
         1,
         2,
         2,
         true,
         1,
         Rich,
         true,
         {},
         true,
         Show::UpgradeNow,
         T::None,
         0},
        {"second win, upgrade done",
         2,
         5,
         2,
         true,
         1,
         Rich,
         false,
         {T::Upgrade},
         true,
         Show::HelmetTutorial,
         T::Helmet,
         5},
        {"one win is no helmet",
         1,
         0,
         1,
         true,
         1,
         Rich,
         false,
         {T::Upgrade},
         true,
         Show::BuyBikeTutorial,
         T::BuyMoto,
         0},
        {"level 2 with free gold",
         0,
         0,
         2,
         true,
         1,
         Rich,
         false,
         {},
         true,
         Show::FreeGoldTutorial,
         T::FreeGold,
         0},
        {"free gold taken",
         0,
         0,
         2,
         false,
         1,
         Rich,
         false,
         {},
         true,
         Show::BuyBikeTutorial,
         T::BuyMoto,
         0},
        {"level 1 gets no free gold",
         0,
         0,
         1,
         true,
         1,
         Rich,
         false,
         {},
         true,
         Show::BuyBikeTutorial,
         T::BuyMoto,
         0},
        {"bike a coin short",
         0,
         0,
         1,
         true,
         1,
         BelowBike,
         false,
         {},
         true,
         Show::LuckyWheel,
         T::None,
         0},
        {"all done, two losses",
         3,
         2,
         3,
         true,
         1,
         Rich,
         false,
         {T::Upgrade, T::Helmet, T::FreeGold, T::BuyMoto},
         true,
         Show::UpgradeNow,
         T::None,
         0},
        {"all done, one loss, no spin",
         3,
         1,
         3,
         true,
         0,
         Rich,
         false,
         {T::Upgrade, T::Helmet, T::FreeGold, T::BuyMoto},
         true,
         Show::Nothing,
         T::None,
         1},
        {"suggestions used up",
         3,
         2,
         3,
         true,
         1,
         Rich,
         false,
         {T::Upgrade, T::Helmet, T::FreeGold, T::BuyMoto},
         false,
         Show::Nothing,
         T::None,
         2},
        {"suggestions used up, a tutorial still runs",
         0,
         2,
         1,
         true,
         1,
         Rich,
         false,
         {},
         false,
         Show::BuyBikeTutorial,
         T::BuyMoto,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        SetDone(c.done);
        PlayerModel& player = *data_->_player;
        player.userData.totalWin = c.wins;
        player.userData.totalLose = c.losses;
        player.playerLevel = c.level;
        player.freeGold = c.freeGold;
        player.freeSpin = c.freeSpin;
        // Indexed by Coins: BelowUpgrade, for example, is 2 and picks upgradePrice - 1, the
        // largest amount that still cannot pay for an upgrade.
        const int32_t coins[] = {bikePrice * 10, upgradePrice, upgradePrice - 1, bikePrice - 1};
        player.coinCurrency = coins[c.coins];
        // The first upgrade item of the current bike is the speed, whose level decides whether the
        // upgrade tutorial has anything left to offer.
        UpgradeItem& speed = Bike().listUpgradeItem[0];
        speed.level = c.speedAtMax ? speed.maxLevel : 0;
        bool useSuggestion = c.useSuggestion;

        const HomeSuggestion decided = DecideHomeSuggestion(*data_, useSuggestion);

        EXPECT_EQ(decided.show, c.show);
        const bool tutorial = c.marked != T::None;
        // Only a tutorial uses the flag up. After the popup or the wheel it is still true, and a
        // flag that came in false is never raised.
        EXPECT_EQ(useSuggestion, c.useSuggestion && !tutorial);
        // All four are checked, so a tutorial marked by mistake beside the shown one fails too. A
        // marked value of None matches none of them.
        for (TutorialID id : kHomeTutorials) {
            const bool wasDone = std::find(c.done.begin(), c.done.end(), id) != c.done.end();
            EXPECT_EQ(data_->GetTutorialStatus(id), wasDone || id == c.marked) << EnumName(id);
        }
        EXPECT_EQ(player.userData.totalLose, c.lossesAfter);
        // The popup starts the loss count over, and the zero has to reach the stored record as
        // well as the one in memory.
        if (c.show == Show::UpgradeNow) {
            EXPECT_EQ(store_.player->userData.totalLose, 0);
        }
        if (c.show == Show::BuyBikeTutorial) {
            EXPECT_EQ(decided.itemId, bikeId);
        }
        // Nothing is bought or paid by the check.
        EXPECT_EQ(player.coinCurrency, coins[c.coins]);
    }
}

TEST_F(HomeSuggestionTest, TheHelmetTutorialGrantsTheFirstHelmetNotOwnedAndNotFromTheCalendar) {
    SetDone({TutorialID::Upgrade});
    // Two wins are the least that bring the helmet tutorial; with one, the table above goes on to
    // the bike.
    data_->_player->userData.totalWin = 2;
    std::vector<HelmetData>& helmets = data_->helmetDatas.listHelmet;
    // Four are needed: the worn one, two from the calendar and one left to grant.
    ASSERT_GE(helmets.size(), 4u);
    const int32_t worn = ItemRules::EquipedId(*data_, CustomizeType::Helmet);
    for (HelmetData& helmet : helmets)
        if (helmet.id != worn) helmet.isOwner = false;
    ItemRules::Settle(*data_, CustomizeType::Helmet);
    // The first two not owned come from the calendar; the next is granted.
    int calendar = 0;
    // Helmets after the granted one keep their own unlock type. Whatever that is, they must not be
    // chosen, since the first match in list order wins.
    HelmetData* granted = nullptr;
    for (HelmetData& helmet : helmets) {
        if (helmet.id == worn) continue;
        if (calendar < 2) {
            helmet.unLockType = UNLOCKTYPE::DailyReward;
            ++calendar;
        } else if (!granted) {
            helmet.unLockType = UNLOCKTYPE::Ads;
            granted = &helmet;
        }
    }
    ASSERT_NE(granted, nullptr);
    // Taken after the setup, so the difference counts only the writes made by the check itself.
    const int writes = store_.playerWrites;
    bool useSuggestion = true;

    const HomeSuggestion decided = DecideHomeSuggestion(*data_, useSuggestion);

    EXPECT_EQ(decided.show, Show::HelmetTutorial);
    EXPECT_EQ(decided.itemId, granted->id);
    EXPECT_FALSE(useSuggestion);
    EXPECT_TRUE(granted->isOwner);
    EXPECT_EQ(granted->statusItem, StatusItem::Owner);
    // Still wearing the old helmet, and only that one.
    EXPECT_EQ(ItemRules::EquipedId(*data_, CustomizeType::Helmet), worn);
    EXPECT_EQ(Equiped(CustomizeType::Helmet), 1);
    // Granting must not disturb the other kinds either, so each of them is checked for a single
    // worn item.
    for (CustomizeType kind : kItemKinds) EXPECT_EQ(Equiped(kind), 1) << static_cast<int>(kind);
    // Saved before the tutorial shows.
    EXPECT_EQ(store_.playerWrites - writes, 1);
    // The saved records are found by id - 1, as ids count from 1.
    const CarItemSaveData& saved = store_.player->helmetDatas[granted->id - 1];
    EXPECT_TRUE(saved.isOwner);
    EXPECT_EQ(saved.statusItem, StatusItem::Owner);

    // The next check: the helmet tutorial is done and no second helmet comes.
    useSuggestion = true;
    // No coins rule out the bike tutorial and no spin rules out the wheel, so neither can hide the
    // question of a second helmet.
    data_->_player->coinCurrency = 0;
    data_->_player->freeSpin = 0;
    EXPECT_EQ(DecideHomeSuggestion(*data_, useSuggestion).show, Show::Nothing);
    EXPECT_EQ(store_.playerWrites - writes, 1);
}

TEST_F(HomeSuggestionTest, WithNoHelmetToGrantTheHelmetTurnIsUsedUpAndNothingShows) {
    SetDone({TutorialID::Upgrade});
    data_->_player->userData.totalWin = 2;
    // Four losses would be enough for the popup. The count staying at 4 shows that the helmet turn
    // ends the check instead of passing on to it.
    data_->_player->userData.totalLose = 4;
    // Every helmet not owned now belongs to the calendar, which leaves nothing to grant.
    for (HelmetData& helmet : data_->helmetDatas.listHelmet)
        if (!helmet.isOwner) helmet.unLockType = UNLOCKTYPE::DailyReward;
    const int writes = store_.playerWrites;
    bool useSuggestion = true;

    EXPECT_EQ(DecideHomeSuggestion(*data_, useSuggestion).show, Show::Nothing);
    EXPECT_TRUE(data_->GetTutorialStatus(TutorialID::Helmet));
    EXPECT_FALSE(useSuggestion);
    EXPECT_EQ(data_->_player->userData.totalLose, 4);
    // The tutorial is marked as done, but with no helmet granted the player record is not written.
    EXPECT_EQ(store_.playerWrites, writes);
}

TEST_F(HomeSuggestionTest, NothingBeforeThePlayerRecordIsLoaded) {
    // Replaces the data loaded by the fixture's constructor with data on which LoadData has not
    // run.
    Create();
    bool useSuggestion = true;
    EXPECT_EQ(DecideHomeSuggestion(*data_, useSuggestion).show, Show::Nothing);
    // The flag is kept, so a check made after loading can still suggest something.
    EXPECT_TRUE(useSuggestion);
}

}  // namespace
