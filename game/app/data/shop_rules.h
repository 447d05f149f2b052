#pragma once

#include <cstdint>

#include "game/app/data/enums.h"
#include "game/app/data/item_rules.h"

class GameData;
struct CarData;

// What a tap on a buy button came to.
enum class BuyResult {
    Bought,         // owned now (and, for an advert kind, unlocked by the last advert)
    AdvertCounted,  // one more advert counted, more are needed
    TooLittle,      // not enough coins or cash: nothing paid, unlocked or saved
    NeedsAdvert,    // an advert kind: a rewarded advert has to be watched
    CalendarDay,    // a calendar prize: claimed from the daily calendar on its day
    EventRace,      // a prize of the running weekly event: won in its races
    EventWaiting,   // a prize of the weekly event, which is not running
    NotForSale,     // free kinds, and anything already owned
    NoSelection,
};

// Buying bikes and items and upgrading stats. Each purchase changes ownership first and then
// pays through the data manager, whose payment saves once: a save holds either the old balance
// without the purchase or the new balance with it, never one without the other.
class ShopRules {
public:
    static int32_t Balance(const GameData& data, CurrencyType currency);

    // The bike shop's buy button by the bike's unlock kind; a bike bought becomes the
    // current bike.
    static BuyResult BuyBike(GameData& data, CarData* bike);
    // One rewarded advert watched for an advert bike: counted, and the bike unlocked once
    // the count reaches its price; saved either way.
    static BuyResult CountBikeAdvert(GameData& data, CarData* bike);

    // The customise screen's buy button; an item bought is worn at once.
    static BuyResult BuyItem(GameData& data, CustomizeType kind, ItemDataCarBase* item);
    static BuyResult CountItemAdvert(GameData& data, CustomizeType kind, ItemDataCarBase* item);

    enum class UpgradeResult { Upgraded, AtMax, NotOwned, TooLittle };
    // One level more on stat `stat` (0 speed .. 3 handling), paid in the bike's upgrade
    // currency; a stat outside the bike's list is at its maximum.
    static UpgradeResult Upgrade(GameData& data, CarData& bike, int stat);

    // Which bikes appear where: the garage list hides calendar and free bikes until owned; the
    // shop never lists them and drops every owned bike.
    static bool ShownInGarage(const CarData& bike);
    static bool ListedInShop(const CarData& bike);

private:
    // Pays `price` and saves once, the purchase made before.
    static void Pay(GameData& data, CurrencyType currency, int32_t price, const char* placement);
};
