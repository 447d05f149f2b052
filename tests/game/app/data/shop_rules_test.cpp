/*
 * Runs the shop and item rules on loaded game data and compares three things after each action:
 * the returned result, the live tables in `data_` and the player last written to `store_`. Tests
 * first set an unlock kind, a price and a balance in the live data, then call the rule. Actions
 * that succeed are expected to reach the store in a single write, and refused ones to leave
 * balance and store alone. The item tests add one more condition, that each kind of item has
 * exactly one entry worn and that it is owned.
 */
#include <gtest/gtest.h>

#include "game/app/data/item_rules.h"
#include "game/app/data/shop_rules.h"
#include "platform/core/random.h"
#include "tests/game/app/data/game_data_fixture.h"

namespace {

// Loads the data in its constructor, so each test starts with filled tables. The helpers change
// only the live side, and a change shows up in `store_` once a rule writes the player.
class ShopRulesTest : public GameDataTest {
protected:
    ShopRulesTest() { data_->LoadData(); }

    // Puts the second bike of the table back to unowned with no adverts counted, then gives it the
    // wanted kind and price. Every call returns the same entry, so references from earlier calls
    // see the new values too.
    CarData& Bike(UNLOCKTYPE kind, int32_t price) {
        CarData& bike = data_->carDatas.listCar[1];
        bike.isOwner = false;
        bike.unLockType = kind;
        bike.unlockPrice = price;
        bike.adsCount = 0;
        return bike;
    }
    // Sets the live balance without a write, so a later match in the store proves that the rule
    // under test saved it.
    void SetBalance(int32_t coins, int32_t cash) {
        data_->_player->coinCurrency = coins;
        data_->_player->cashCurrency = cash;
    }
    // Looks the bike up by id in the saved player, not in the live table. A missing id fails the
    // test but still returns the first saved bike, since the reference must refer to something; a
    // player with at least one bike must therefore have been saved.
    const CarSaveData& SavedBike(int32_t id) {
        for (const CarSaveData& saved : store_.player->carDatas.listCar)
            if (saved.id == id) return saved;
        ADD_FAILURE() << "bike " << id << " not saved";
        return store_.player->carDatas.listCar.front();
    }
};

// Covers both sides of each price: 15000 coins buy a bike that costs 15000 and leave 0, while
// 14999 are refused and stay 14999. In each short case the other currency is plentiful, which
// shows that it is not used to make up the difference. The remaining kinds are never sold for
// money, and each gives the result that tells the caller how the bike is obtained.
TEST_F(ShopRulesTest, BuyingABikeByUnlockKind) {
    struct Case {
        const char* what;
        UNLOCKTYPE kind;
        int32_t price, coins, cash;
        EventStatus event;
        BuyResult result;
        int32_t coinsAfter, cashAfter;
    };
    const Case cases[] = {
        {"exact coins", UNLOCKTYPE::Coin, 15000, 15000, 9, EventStatus::Coming, BuyResult::Bought,
         0, 9},
        {"a coin short", UNLOCKTYPE::Coin, 15000, 14999, 90000, EventStatus::Coming,
         BuyResult::TooLittle, 14999, 90000},
        {"exact cash", UNLOCKTYPE::Cash, 150, 7, 150, EventStatus::Coming, BuyResult::Bought, 7, 0},
        {"cash short, coins plenty", UNLOCKTYPE::Cash, 150, 900000, 149, EventStatus::Coming,
         BuyResult::TooLittle, 900000, 149},
        {"adverts", UNLOCKTYPE::Ads, 3, 100, 100, EventStatus::Coming, BuyResult::NeedsAdvert, 100,
         100},
        {"calendar", UNLOCKTYPE::DailyReward, 7, 100, 100, EventStatus::Coming,
         BuyResult::CalendarDay, 100, 100},
        {"event running", UNLOCKTYPE::EventE, 0, 100, 100, EventStatus::Happenning,
         BuyResult::EventRace, 100, 100},
        {"event over", UNLOCKTYPE::EventE, 0, 100, 100, EventStatus::Ended, BuyResult::EventWaiting,
         100, 100},
        {"free", UNLOCKTYPE::Free, 0, 100, 100, EventStatus::Coming, BuyResult::NotForSale, 100,
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarData& bike = Bike(c.kind, c.price);
        SetBalance(c.coins, c.cash);
        data_->eventELevelDatas.statusEvent = c.event;
        // A refused purchase has to leave this selection at 1, and a successful one moves it to
        // the new bike's id.
        data_->_player->currentCarIndex = 1;
        // The write counter keeps growing over the cases, so each case compares the difference.
        const int writes = store_.playerWrites;

        EXPECT_EQ(ShopRules::BuyBike(*data_, &bike), c.result);
        const bool bought = c.result == BuyResult::Bought;
        EXPECT_EQ(bike.isOwner, bought);
        EXPECT_EQ(data_->_player->coinCurrency, c.coinsAfter);
        EXPECT_EQ(data_->_player->cashCurrency, c.cashAfter);
        EXPECT_EQ(data_->_player->currentCarIndex, bought ? bike.id : 1);
        // Paid and saved in one write, which holds the bike too.
        EXPECT_EQ(store_.playerWrites - writes, bought ? 1 : 0);
        if (bought) {
            EXPECT_TRUE(SavedBike(bike.id).isOwner);
            EXPECT_EQ(store_.player->coinCurrency, c.coinsAfter);
            EXPECT_EQ(store_.player->cashCurrency, c.cashAfter);
            EXPECT_EQ(store_.player->currentCarIndex, bike.id);
        }
    }
    EXPECT_EQ(ShopRules::BuyBike(*data_, nullptr), BuyResult::NoSelection);
}

// With a price of 3, the first two adverts are counted and the third one buys the bike. The fourth
// call finds it owned: it answers NotForSale, keeps the count at 3 and writes nothing. Each advert
// that counts is saved at once, so progress towards the price is already in the store before the
// bike is unlocked.
TEST_F(ShopRulesTest, AdvertBikeUnlocksOnTheAdvertThatReachesItsPrice) {
    CarData& bike = Bike(UNLOCKTYPE::Ads, 3);
    const BuyResult expected[] = {BuyResult::AdvertCounted, BuyResult::AdvertCounted,
                                  BuyResult::Bought, BuyResult::NotForSale};
    for (int n = 0; n < 4; ++n) {
        const int writes = store_.playerWrites;
        EXPECT_EQ(ShopRules::CountBikeAdvert(*data_, &bike), expected[n]) << n;
        EXPECT_EQ(bike.adsCount, std::min(n + 1, 3));
        EXPECT_EQ(store_.playerWrites - writes, n < 3 ? 1 : 0);
        EXPECT_EQ(SavedBike(bike.id).adsCount, std::min(n + 1, 3));
    }
    EXPECT_TRUE(SavedBike(bike.id).isOwner);
    EXPECT_EQ(store_.player->currentCarIndex, bike.id);
    // A count already past the price (a table that lowered it) unlocks at once.
    CarData& lowered = Bike(UNLOCKTYPE::Ads, 2);
    // 5 is already more than the price of 2, so a test for equality alone would never unlock this
    // bike.
    lowered.adsCount = 5;
    EXPECT_EQ(ShopRules::CountBikeAdvert(*data_, &lowered), BuyResult::Bought);
    EXPECT_EQ(ShopRules::CountBikeAdvert(*data_, nullptr), BuyResult::NoSelection);
    EXPECT_EQ(ShopRules::CountBikeAdvert(*data_, &Bike(UNLOCKTYPE::Coin, 10)),
              BuyResult::NotForSale);
}

// An owned bike is shown in the garage and never listed in the shop. An unowned one appears in
// both places for Coin, Ads and EventE, and in neither for DailyReward and Free, which stay hidden
// until the player has them.
TEST_F(ShopRulesTest, WhichBikesAppearWhere) {
    struct Case {
        UNLOCKTYPE kind;
        bool owned, garage, shop;
    };
    const Case cases[] = {
        {UNLOCKTYPE::Coin, false, true, true},
        {UNLOCKTYPE::Coin, true, true, false},
        {UNLOCKTYPE::Ads, false, true, true},
        {UNLOCKTYPE::EventE, false, true, true},
        {UNLOCKTYPE::DailyReward, false, false, false},
        {UNLOCKTYPE::DailyReward, true, true, false},
        {UNLOCKTYPE::Free, false, false, false},
        {UNLOCKTYPE::Free, true, true, false},
    };
    for (const Case& c : cases) {
        CarData bike;
        bike.unLockType = c.kind;
        bike.isOwner = c.owned;
        EXPECT_EQ(ShopRules::ShownInGarage(bike), c.garage) << EnumName(c.kind) << c.owned;
        EXPECT_EQ(ShopRules::ListedInShop(bike), c.shop) << EnumName(c.kind) << c.owned;
    }
}

// Starts two levels below the maximum with 60 cash and a price of 30, so two upgrades take the
// level to its maximum and the cash from 60 through 30 to 0. The 1000 coins must stay untouched
// because this bike's upgrades are paid in cash.
TEST_F(ShopRulesTest, UpgradesPayInTheBikesCurrencyUpToTheMaximum) {
    CarData& bike = data_->carDatas.listCar[0];
    bike.upgradeType = CurrencyType::Cash;
    bike.itemsPrice.upgradePrice = 30;
    UpgradeItem& speed = bike.listUpgradeItem[0];
    speed.level = speed.maxLevel - 2;
    SetBalance(1000, 60);
    using R = ShopRules::UpgradeResult;
    EXPECT_EQ(ShopRules::Upgrade(*data_, bike, 0), R::Upgraded);
    EXPECT_EQ(ShopRules::Upgrade(*data_, bike, 0), R::Upgraded);
    EXPECT_EQ(data_->_player->cashCurrency, 0);  // exactly the price, twice
    EXPECT_EQ(data_->_player->coinCurrency, 1000);
    EXPECT_EQ(store_.player->carDatas.listCar[0].listUpgradeItem[0].level, speed.maxLevel);
    // Taken after the two paid upgrades; none of the refusals below may add a write.
    const int writes = store_.playerWrites;
    // The cash is 0 here as well, so AtMax rather than TooLittle shows that the maximum is
    // reported ahead of the price.
    EXPECT_EQ(ShopRules::Upgrade(*data_, bike, 0), R::AtMax);
    EXPECT_EQ(ShopRules::Upgrade(*data_, bike, 1), R::TooLittle);
    // Indexes such as 4 and -1 are answered with AtMax too, so a caller gets a refusal and not a
    // read outside the list.
    EXPECT_EQ(ShopRules::Upgrade(*data_, bike, 4), R::AtMax);
    EXPECT_EQ(ShopRules::Upgrade(*data_, bike, -1), R::AtMax);
    bike.isOwner = false;
    // 500 would pay for the upgrade, which leaves the missing ownership as the reason for the
    // refusal.
    data_->_player->cashCurrency = 500;
    EXPECT_EQ(ShopRules::Upgrade(*data_, bike, 1), R::NotOwned);
    EXPECT_EQ(bike.listUpgradeItem[1].level, 0);
    EXPECT_EQ(store_.playerWrites, writes);
}

// Adds a check over all item kinds at once, so that an action on one kind is also caught when it
// upsets another.
class ItemRulesTest : public ShopRulesTest {
protected:
    // Every kind: exactly one entry Equiped, the worn id's, owned; the rest by ownership.
    void ExpectSettled() {
        for (CustomizeType kind : kItemKinds) {
            int equiped = 0;
            for (const ItemEntry& entry : ItemRules::Entries(*data_, kind)) {
                const ItemDataCarBase& item = *entry.item;
                if (item.statusItem == StatusItem::Equiped) {
                    ++equiped;
                    EXPECT_EQ(item.id, ItemRules::EquipedId(*data_, kind));
                    EXPECT_TRUE(item.isOwner);
                } else {
                    EXPECT_EQ(item.statusItem, item.isOwner ? StatusItem::Owner : StatusItem::Lock)
                        << item.id;
                }
            }
            // A count of exactly one catches both a kind with nothing worn and one where the
            // previous item was not taken off.
            EXPECT_EQ(equiped, 1) << static_cast<int>(kind);
        }
    }
};

// Buying an item also puts it on, in the same write as the payment. Event prizes, free items and
// calendar items all answer NotForSale here, unlike bikes, where event and calendar kinds have
// results of their own.
TEST_F(ItemRulesTest, BuyingAnItemByUnlockKindWearsItAtOnce) {
    struct Case {
        const char* what;
        UNLOCKTYPE kind;
        int32_t price, coins, cash;
        BuyResult result;
    };
    const Case cases[] = {
        {"exact coins", UNLOCKTYPE::Coin, 2000, 2000, 0, BuyResult::Bought},
        {"a coin short", UNLOCKTYPE::Coin, 2000, 1999, 5000, BuyResult::TooLittle},
        {"exact cash", UNLOCKTYPE::Cash, 20, 0, 20, BuyResult::Bought},
        {"adverts", UNLOCKTYPE::Ads, 2, 9999, 9999, BuyResult::NeedsAdvert},
        {"event prize", UNLOCKTYPE::EventE, 0, 9999, 9999, BuyResult::NotForSale},
        {"free", UNLOCKTYPE::Free, 0, 9999, 9999, BuyResult::NotForSale},
        {"calendar", UNLOCKTYPE::DailyReward, 3, 9999, 9999, BuyResult::NotForSale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A first start for each case.
        store_.player.reset();
        Create();
        data_->LoadData();
        // Fetched after the load in every round, so that it refers to the tables this case works
        // on.
        HelmetData& helmet = data_->helmetDatas.listHelmet[2];
        helmet.unLockType = c.kind;
        helmet.unlockPrice = c.price;
        SetBalance(c.coins, c.cash);
        const int writes = store_.playerWrites;
        EXPECT_EQ(ShopRules::BuyItem(*data_, CustomizeType::Helmet, &helmet), c.result);
        const bool bought = c.result == BuyResult::Bought;
        EXPECT_EQ(helmet.isOwner, bought);
        // After a first start helmet 1 is worn, so a refused purchase must leave 1 here.
        EXPECT_EQ(data_->carDatas.currentHelmetIndex, bought ? helmet.id : 1);
        EXPECT_EQ(store_.playerWrites - writes, bought ? 1 : 0);
        if (bought) {
            // The cases that succeed hold exactly the price in one currency and nothing in the
            // other, so both balances end at 0.
            EXPECT_EQ(store_.player->coinCurrency, 0);
            EXPECT_EQ(store_.player->cashCurrency, 0);
            EXPECT_EQ(store_.player->carDatas.currentHelmetIndex, helmet.id);
            // The saved list has to show both halves of the change: the new helmet worn, and the
            // one worn before back to merely owned.
            EXPECT_EQ(store_.player->helmetDatas[2].statusItem, StatusItem::Equiped);
            EXPECT_EQ(store_.player->helmetDatas[0].statusItem, StatusItem::Owner);
        }
        ExpectSettled();
    }
}

// With a price of 2, the first advert is saved as a count while the colour stays locked, and the
// second unlocks it and puts it on without a separate call to equip it.
TEST_F(ItemRulesTest, AdvertItemUnlocksAndIsWornOnItsLastAdvert) {
    ColorData& colour = data_->colorDatas.listColor[3];
    colour.unLockType = UNLOCKTYPE::Ads;
    colour.unlockPrice = 2;
    EXPECT_EQ(ShopRules::CountItemAdvert(*data_, CustomizeType::BodyColor, &colour),
              BuyResult::AdvertCounted);
    EXPECT_EQ(store_.player->colorDatas[3].adsCount, 1);
    EXPECT_EQ(colour.statusItem, StatusItem::Lock);
    EXPECT_EQ(ShopRules::CountItemAdvert(*data_, CustomizeType::BodyColor, &colour),
              BuyResult::Bought);
    EXPECT_EQ(store_.player->colorDatas[3].statusItem, StatusItem::Equiped);
    EXPECT_EQ(store_.player->carDatas.currentColorIndex, colour.id);
    EXPECT_EQ(ShopRules::CountItemAdvert(*data_, CustomizeType::BodyColor, nullptr),
              BuyResult::NoSelection);
    ExpectSettled();
}

TEST_F(ItemRulesTest, OneEquipedItemPerKindAfterAnySequenceOfActions) {
    // The fixed seed repeats the same sequence on every run, so a failing step can be reproduced.
    engine::Random draw(11);
    // Large enough that purchases in the walk are not all refused for want of money.
    SetBalance(1'000'000, 100'000);
    for (int step = 0; step < 400; ++step) {
        const CustomizeType kind = kItemKinds[draw.Range(0, 4)];
        std::vector<ItemEntry> entries = ItemRules::Entries(*data_, kind);
        // The upper bound of Range is exclusive, so the size itself is never drawn as an index.
        // The entry holds a pointer into the live table, and the actions below therefore change
        // the real item.
        ItemDataCarBase* item =
            entries[static_cast<size_t>(draw.Range(0, static_cast<int>(entries.size())))].item;
        switch (draw.Range(0, 5)) {
            case 0:
                // The result is ignored, since it depends on what the walk did before; what counts
                // is the state checked after the switch.
                ShopRules::BuyItem(*data_, kind, item);
                break;
            case 1:
                ShopRules::CountItemAdvert(*data_, kind, item);
                break;
            case 2:
                ItemRules::Equip(*data_, kind, item->id);
                break;
            case 3:
                ItemRules::Grant(*data_, kind, item->id, draw.Range(0, 2) == 1);
                break;
            case 4:
                // A prize that names no entry changes nothing.
                EXPECT_FALSE(ItemRules::Grant(*data_, kind, 99, true));
                break;
        }
        ExpectSettled();
        // Stops at the first step that breaks the rule, because later steps would only repeat the
        // failure.
        if (HasFailure()) return;
    }
}

TEST_F(ItemRulesTest, EquipOnlyWearsOwnedListedItems) {
    // Four refusals for different reasons: an item not owned, two ids without an entry, and Home,
    // which is refused even with id 1. Wheel 1 must still be worn after them.
    EXPECT_FALSE(ItemRules::Equip(*data_, CustomizeType::Wheel, 2));  // locked
    EXPECT_FALSE(ItemRules::Equip(*data_, CustomizeType::Wheel, 0));
    EXPECT_FALSE(ItemRules::Equip(*data_, CustomizeType::Wheel, 99));
    EXPECT_FALSE(ItemRules::Equip(*data_, CustomizeType::Home, 1));
    EXPECT_EQ(data_->carDatas.currentWheelIndex, 1);
    // Passing false grants ownership without wearing the item, so wheel 2 becomes Owner first and
    // needs the Equip call below to replace wheel 1.
    ASSERT_TRUE(ItemRules::Grant(*data_, CustomizeType::Wheel, 2, false));
    EXPECT_EQ(data_->wheelDatas.listWheel[1].statusItem, StatusItem::Owner);
    EXPECT_TRUE(ItemRules::Equip(*data_, CustomizeType::Wheel, 2));
    EXPECT_EQ(data_->wheelDatas.listWheel[0].statusItem, StatusItem::Owner);
    EXPECT_EQ(data_->wheelDatas.listWheel[1].statusItem, StatusItem::Equiped);
}

TEST_F(ItemRulesTest, AWornIdThatMatchesNoEntryFallsBackToTheFirstWithALogLine) {
    // A damaged save: a worn id no entry has, a second entry marked worn, a worn id not owned.
    data_->carDatas.currentCothesIndex = 42;
    data_->clothesDatas.listClothes[4].statusItem = StatusItem::Equiped;
    data_->carDatas.currentWheelIndex = 3;
    // Worn already answers with the first entry while the damaged id is still in place, so a
    // caller gets an item even before SettleAll has run.
    EXPECT_EQ(ItemRules::Worn(*data_, CustomizeType::Clothes).item,
              &data_->clothesDatas.listClothes[0]);
    EXPECT_TRUE(log_.Contains("[ItemRules] worn clothes id 42 is not in its table"));
    // Repairs the stored ids as well: 42 and the unowned 3 both become 1, and the extra clothes
    // entry marked as worn loses that mark.
    ItemRules::SettleAll(*data_);
    EXPECT_EQ(data_->carDatas.currentCothesIndex, 1);
    EXPECT_EQ(data_->carDatas.currentWheelIndex, 1);
    EXPECT_TRUE(log_.Contains("[ItemRules] worn wheel id 3 is no owned entry"));
    ExpectSettled();
    // Ids count from 1, so 0 finds nothing and 9 is the entry at index 8; 10 lies past the last
    // helmet.
    EXPECT_EQ(ItemRules::Find(*data_, CustomizeType::Helmet, 0).item, nullptr);
    EXPECT_EQ(ItemRules::Find(*data_, CustomizeType::Helmet, 10).item, nullptr);
    EXPECT_EQ(ItemRules::Find(*data_, CustomizeType::Helmet, 9).item,
              &data_->helmetDatas.listHelmet[8]);
}

}  // namespace
