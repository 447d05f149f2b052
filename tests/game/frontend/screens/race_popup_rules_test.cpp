/*
 * The rules behind three popups are exercised without a scene: which bike is offered and how it is
 * obtained, which maps can be chosen, and which rewards a level-up reveals. BuyCarOffer keeps
 * state between calls: Open gives it a bike by pointer, and the taps and watched adverts that
 * follow answer with an Outcome and write to that same bike. MapChoiceLevels and LevelUpShow::For
 * are single calls from input to result. Small helpers build the bikes and modes, and tables list
 * the rules row by row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/app/data/car_data.h"
#include "game/app/data/level_data.h"
#include "game/frontend/screens/buy_car_offer.h"
#include "game/frontend/screens/level_up_show.h"
#include "game/frontend/screens/map_choice.h"

namespace {

using Outcome = BuyCarOffer::Outcome;

// The meaning of price depends on the kind: coins or cash for a Coin or Cash bike, but a number of
// adverts for an Ads bike. priceAds is the number of adverts that obtains a Coin or Cash bike
// without paying.
CarData Bike(UNLOCKTYPE kind, int price, int priceAds = 0, int adsCount = 0) {
    CarData bike;
    bike.unLockType = kind;
    bike.unlockPrice = price;
    bike.priceAds = priceAds;
    bike.adsCount = adsCount;
    return bike;
}

TEST(BuyCarOfferTest, TheFirstBikeNotOwnedThatTheOfferCanGive) {
    // The search follows the order of the list. The DailyReward and EventE bikes come earlier and
    // are not owned, yet they are passed over, so the first hit is bikes[3].
    std::vector<CarData> bikes = {Bike(UNLOCKTYPE::Free, 0), Bike(UNLOCKTYPE::DailyReward, 7),
                                  Bike(UNLOCKTYPE::EventE, 0), Bike(UNLOCKTYPE::Ads, 5),
                                  Bike(UNLOCKTYPE::Coin, 900)};
    bikes[0].isOwner = true;
    // The result points into the vector and not at a copy, so an offer opened on it changes the
    // real bike.
    EXPECT_EQ(BuyCarOffer::FindOfferedBike(bikes), &bikes[3]);
    bikes[3].isOwner = true;
    EXPECT_EQ(BuyCarOffer::FindOfferedBike(bikes), &bikes[4]);
    bikes[4].isOwner = true;
    // Null means that nothing can be offered, although two bikes in the list are still not owned.
    EXPECT_EQ(BuyCarOffer::FindOfferedBike(bikes), nullptr);
}

TEST(BuyCarOfferTest, LayoutsByUnlockKind) {
    struct Case {
        CarData bike;
        bool advertIcon;
        const char* advertText;
        bool buy, coin, cash;
        int price;
    };
    // Coin and Cash bikes count adverts against priceAds, an Ads bike against unlockPrice: the
    // third row shows 2/5, and its priceAds of 9 plays no part. Without a buy button the price is
    // 0, even though that row's unlockPrice is 5.
    const Case cases[] = {
        {Bike(UNLOCKTYPE::Coin, 15000, 3, 1), true, "1/3", true, true, false, 15000},
        {Bike(UNLOCKTYPE::Cash, 150, 5, 0), true, "0/5", true, false, true, 150},
        {Bike(UNLOCKTYPE::Ads, 5, 9, 2), true, "2/5", false, false, false, 0},
        {Bike(UNLOCKTYPE::Free, 0), false, "CLAIM", false, false, false, 0},
    };
    for (const Case& c : cases) {
        const BuyCarLayout layout = BuyCarOffer::LayoutFor(c.bike);
        // Each kind in the table has this button; for a free bike it serves to claim, so it
        // carries no advert icon.
        EXPECT_TRUE(layout.advertButton);
        EXPECT_EQ(layout.advertIcon, c.advertIcon) << c.advertText;
        EXPECT_EQ(layout.advertText, c.advertText);
        EXPECT_EQ(layout.buyButton, c.buy) << c.advertText;
        EXPECT_EQ(layout.coinIcon, c.coin) << c.advertText;
        EXPECT_EQ(layout.cashIcon, c.cash) << c.advertText;
        EXPECT_EQ(layout.price, c.price) << c.advertText;
    }
}

// An advert takes two steps: the button answers RequestAdvert and leaves the count alone, and the
// count grows by one once the advert was watched. Success comes when the count reaches or passes
// the need: 2 + 1 = 3 of 3 succeeds, 1 + 1 = 2 of 3 is Progress. The Ads bike at 3 still waits for
// 5, although its priceAds of 2 is passed. A count of 5 against a need of 3 succeeds with the next
// advert, at 6.
TEST(BuyCarOfferTest, PaymentsAndAdvertsAsATable) {
    enum class Step { Buy, AdvertButton, AdvertWatched };
    struct Case {
        const char* what;
        CarData bike;
        Step step;
        int balance;
        Outcome expected;
        int adsCountAfter;
    };
    const Case cases[] = {
        {"cash 50 with 40", Bike(UNLOCKTYPE::Cash, 50), Step::Buy, 40, Outcome::NotEnoughMoney, 0},
        {"cash 50 with 60", Bike(UNLOCKTYPE::Cash, 50), Step::Buy, 60, Outcome::Success, 0},
        {"coin exactly the price", Bike(UNLOCKTYPE::Coin, 900), Step::Buy, 900, Outcome::Success,
         0},
        {"an advert bike has no price", Bike(UNLOCKTYPE::Ads, 5), Step::Buy, 99999,
         Outcome::Ignored, 0},
        {"free bike claimed", Bike(UNLOCKTYPE::Free, 0), Step::AdvertButton, 0, Outcome::Success,
         0},
        {"coin bike asks an advert", Bike(UNLOCKTYPE::Coin, 900, 3), Step::AdvertButton, 0,
         Outcome::RequestAdvert, 0},
        {"third of three adverts", Bike(UNLOCKTYPE::Coin, 900, 3, 2), Step::AdvertWatched, 0,
         Outcome::Success, 3},
        {"second of three adverts", Bike(UNLOCKTYPE::Coin, 900, 3, 1), Step::AdvertWatched, 0,
         Outcome::Progress, 2},
        {"advert bike counts its price", Bike(UNLOCKTYPE::Ads, 5, 2, 2), Step::AdvertWatched, 0,
         Outcome::Progress, 3},
        {"a count already past the need", Bike(UNLOCKTYPE::Cash, 50, 3, 5), Step::AdvertWatched, 0,
         Outcome::Success, 6},
        {"a free bike counts no advert", Bike(UNLOCKTYPE::Free, 0), Step::AdvertWatched, 0,
         Outcome::Ignored, 0},
    };
    for (const Case& c : cases) {
        // The offer writes to the bike it was opened on, and the table is const, so each row works
        // on a copy.
        CarData bike = c.bike;
        BuyCarOffer offer;
        offer.Open(&bike);
        Outcome outcome = Outcome::Ignored;
        switch (c.step) {
            case Step::Buy:
                // The balance goes in as a plain number: the offer judges whether it is enough,
                // and taking the money is left to the caller.
                outcome = offer.OnBuy(c.balance);
                break;
            case Step::AdvertButton:
                outcome = offer.OnAdvertButton();
                break;
            case Step::AdvertWatched:
                outcome = offer.OnAdvertWatched();
                break;
        }
        EXPECT_EQ(outcome, c.expected) << c.what;
        // Success is the one outcome that makes the bike owned; the others must leave it as it
        // was.
        EXPECT_EQ(bike.isOwner, c.expected == Outcome::Success) << c.what;
        EXPECT_EQ(bike.adsCount, c.adsCountAfter) << c.what;
    }
}

TEST(BuyCarOfferTest, AnOfferSucceedsOnceAndNothingAfterItIsOwnedOrClosed) {
    CarData bike = Bike(UNLOCKTYPE::Coin, 900, 2, 1);
    BuyCarOffer offer;
    offer.Open(&bike);
    // One advert watched before and one now make 2 of 2, which gives the bike. From then on the
    // offer answers Ignored, even to a balance of 5000 against a price of 900; a second Success
    // would let a caller charge or reward twice.
    EXPECT_EQ(offer.OnAdvertWatched(), Outcome::Success);
    EXPECT_EQ(offer.OnAdvertWatched(), Outcome::Ignored) << "a late reward";
    EXPECT_EQ(offer.OnBuy(5000), Outcome::Ignored) << "a tap while it hides";
    EXPECT_EQ(offer.OnAdvertButton(), Outcome::Ignored);
    EXPECT_EQ(bike.adsCount, 2);

    CarData other = Bike(UNLOCKTYPE::Cash, 50, 3);
    // A finished offer can be opened again on another bike. After Close, 60 would cover the price
    // of 50 but no longer counts.
    offer.Open(&other);
    offer.Close();
    EXPECT_EQ(offer.OnBuy(60), Outcome::Ignored) << "closed";
    EXPECT_EQ(offer.OnAdvertWatched(), Outcome::Ignored);
    EXPECT_FALSE(other.isOwner);
    EXPECT_EQ(other.adsCount, 0);

    // Owned meanwhile (the shop): the offer has nothing left to give.
    offer.Open(&other);
    // Set after Open, so the offer has to look at the bike when the tap comes and not rely on its
    // state at opening; 60 would otherwise buy it for 50.
    other.isOwner = true;
    EXPECT_EQ(offer.OnBuy(60), Outcome::Ignored);

    // Opening on null is allowed, which fits FindOfferedBike answering null when nothing is left.
    offer.Open(nullptr);
    EXPECT_EQ(offer.OnAdvertButton(), Outcome::Ignored);
}

// Ids run from 1 in list order, so an id in the table below is also the level's position counted
// from 1.
ModeLevelData ModeOf(int levels) {
    ModeLevelData mode;
    for (int i = 1; i <= levels; ++i) {
        LevelData level;
        level.id = i;
        mode.listLevel.push_back(level);
    }
    return mode;
}

// A mode that swaps offers the current level and those after it, as far as the list goes: from 9
// of 10 come ids 9 and 10 and one empty cell. The result keeps the requested number of cells and
// marks the empty ones with null instead of getting shorter.
TEST(MapChoiceTest, CellsThatCannotTakeEffectAreEmpty) {
    struct Case {
        const char* what;
        bool swaps;
        int current;
        std::vector<int> ids;  // 0: empty cell
    };
    const Case cases[] = {
        {"first mode, room for all", true, 2, {2, 3, 4}},
        {"first mode, near the end", true, 9, {9, 10, 0}},
        {"another mode keeps only the current map", false, 2, {2, 0, 0}},
        {"the last level", true, 10, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        ModeLevelData mode = ModeOf(10);
        const std::vector<LevelData*> cells = MapChoiceLevels(mode, c.swaps, c.current, 3);
        // A wrong size stops the test here, before the loop indexes three cells.
        ASSERT_EQ(cells.size(), 3u) << c.what;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(cells[i] ? cells[i]->id : 0, c.ids[i]) << c.what << " cell " << i;
    }
}

// The order in reveals is part of the rule, so the lists are compared whole: for 1000 coins and 5
// cash, Cash before Coin would fail. With neither reward the list is empty, but the two levels are
// still set.
TEST(LevelUpShowTest, RewardsRevealCoinsBeforeCashAndOnlyWhenPositive) {
    using Reward = LevelUpShow::Reward;
    struct Case {
        int coins, cash;
        std::vector<Reward> reveals;
    };
    const Case cases[] = {
        {5000, 0, {Reward::Coin}},
        {0, 20, {Reward::Cash}},
        {1000, 5, {Reward::Coin, Reward::Cash}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        const LevelUpShow show = LevelUpShow::For(3, 5, c.coins, c.cash);
        EXPECT_EQ(show.reveals, c.reveals) << c.coins << " " << c.cash;
        EXPECT_EQ(show.fromLevel, 3);
        EXPECT_EQ(show.toLevel, 5) << "two levels gained count over both";
    }
}

}  // namespace
