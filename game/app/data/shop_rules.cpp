/*
 * Decides what a tap on a buy, advert or upgrade button does and applies the result to the
 * player's data. Purchases run in one order: refuse by selection, ownership and unlock kind,
 * compare the balance with the price, change ownership or level, then call Pay as the last step.
 * The two advert counters never reach Pay; they raise a count on the bike or item and save
 * directly.
 */
#include "game/app/data/shop_rules.h"

#include "game/app/data/game_data.h"

namespace {

bool PaidKind(UNLOCKTYPE kind) {
    return kind == UNLOCKTYPE::Coin || kind == UNLOCKTYPE::Cash;
}

// Every kind except Cash maps to Coin, so callers test PaidKind first; without that an advert bike
// would be charged in coins.
CurrencyType CurrencyOf(UNLOCKTYPE kind) {
    return kind == UNLOCKTYPE::Cash ? CurrencyType::Cash : CurrencyType::Coin;
}

// The answer for the kinds no button can pay for.
BuyResult Unpaid(const GameData& data, UNLOCKTYPE kind) {
    switch (kind) {
        case UNLOCKTYPE::Ads:
            return BuyResult::NeedsAdvert;
        case UNLOCKTYPE::DailyReward:
            return BuyResult::CalendarDay;
        case UNLOCKTYPE::EventE:
            // Any status other than Happenning counts as waiting, and only event E's status is
            // read.
            return data.eventELevelDatas.statusEvent == EventStatus::Happenning
                       ? BuyResult::EventRace
                       : BuyResult::EventWaiting;
        default:
            return BuyResult::NotForSale;
    }
}

}  // namespace

int32_t ShopRules::Balance(const GameData& data, CurrencyType currency) {
    // With no player the balance is 0, which would still pass the check for a price of 0. That is
    // why the purchase methods test _player themselves.
    if (!data._player) return 0;
    return currency == CurrencyType::Cash ? data._player->cashCurrency : data._player->coinCurrency;
}

void ShopRules::Pay(GameData& data, CurrencyType currency, int32_t price, const char* placement) {
    // No currency changes at a price of 0, so the purchase made just before is saved here.
    if (price == 0) {
        data.Save(false);
        return;
    }
    if (currency == CurrencyType::Cash)
        data.OnCashCurrencyChanged(-price, placement);
    else
        data.OnCoinCurrencyChanged(-price, placement);
}

BuyResult ShopRules::BuyBike(GameData& data, CarData* bike) {
    if (!bike) return BuyResult::NoSelection;
    if (bike->isOwner || !data._player) return BuyResult::NotForSale;
    if (!PaidKind(bike->unLockType)) return Unpaid(data, bike->unLockType);
    const CurrencyType currency = CurrencyOf(bike->unLockType);
    // An exact balance is enough: 500 coins buy a bike priced 500, 499 do not.
    if (Balance(data, currency) < bike->unlockPrice) return BuyResult::TooLittle;
    bike->isOwner = true;
    // Set before Pay so that the payment's save already holds the new selection.
    data._player->currentCarIndex = bike->id;
    Pay(data, currency, bike->unlockPrice, "BuyCar");
    return BuyResult::Bought;
}

BuyResult ShopRules::CountBikeAdvert(GameData& data, CarData* bike) {
    if (!bike) return BuyResult::NoSelection;
    if (bike->isOwner || bike->unLockType != UNLOCKTYPE::Ads || !data._player)
        return BuyResult::NotForSale;
    bike->adsCount += 1;
    // For advert kinds unlockPrice is a number of adverts, not money. At a price of 3 the first
    // two calls return AdvertCounted and the third returns Bought.
    const bool unlocked = bike->adsCount >= bike->unlockPrice;
    if (unlocked) {
        bike->isOwner = true;
        data._player->currentCarIndex = bike->id;
    }
    data.Save(false);
    return unlocked ? BuyResult::Bought : BuyResult::AdvertCounted;
}

BuyResult ShopRules::BuyItem(GameData& data, CustomizeType kind, ItemDataCarBase* item) {
    if (!item) return BuyResult::NoSelection;
    if (item->isOwner || !data._player) return BuyResult::NotForSale;
    if (!PaidKind(item->unLockType)) {
        // Event and calendar items are won elsewhere; here the button does nothing for them.
        const BuyResult answer = Unpaid(data, item->unLockType);
        return answer == BuyResult::NeedsAdvert ? answer : BuyResult::NotForSale;
    }
    const CurrencyType currency = CurrencyOf(item->unLockType);
    if (Balance(data, currency) < item->unlockPrice) return BuyResult::TooLittle;
    // Ownership goes through Grant by kind and id, and comes before Pay so that a refused grant
    // costs nothing.
    if (!ItemRules::Grant(data, kind, item->id, true)) return BuyResult::NotForSale;
    Pay(data, currency, item->unlockPrice, "BuyItem");
    return BuyResult::Bought;
}

BuyResult ShopRules::CountItemAdvert(GameData& data, CustomizeType kind, ItemDataCarBase* item) {
    if (!item) return BuyResult::NoSelection;
    if (item->isOwner || item->unLockType != UNLOCKTYPE::Ads || !data._player)
        return BuyResult::NotForSale;
    item->adsCount += 1;
    const bool unlocked =
        item->adsCount >= item->unlockPrice && ItemRules::Grant(data, kind, item->id, true);
    data.Save(false);
    return unlocked ? BuyResult::Bought : BuyResult::AdvertCounted;
}

ShopRules::UpgradeResult ShopRules::Upgrade(GameData& data, CarData& bike, int stat) {
    if (stat < 0 || static_cast<size_t>(stat) >= bike.listUpgradeItem.size())
        return UpgradeResult::AtMax;
    UpgradeItem& item = bike.listUpgradeItem[static_cast<size_t>(stat)];
    // Tested before ownership, so a stat at its maximum answers AtMax even on a bike the player
    // does not own.
    if (item.level >= item.maxLevel) return UpgradeResult::AtMax;
    if (!bike.isOwner || !data._player) return UpgradeResult::NotOwned;
    // One price per bike: neither the stat nor its level scales it here.
    const int32_t price = bike.itemsPrice.upgradePrice;
    if (Balance(data, bike.upgradeType) < price) return UpgradeResult::TooLittle;
    item.level += 1;
    Pay(data, bike.upgradeType, price, "Upgrade");
    return UpgradeResult::Upgraded;
}

bool ShopRules::ShownInGarage(const CarData& bike) {
    return bike.isOwner ||
           (bike.unLockType != UNLOCKTYPE::DailyReward && bike.unLockType != UNLOCKTYPE::Free);
}

// Whatever is listed here also passes ShownInGarage, which uses the same kind test; owned bikes
// are where the two differ.
bool ShopRules::ListedInShop(const CarData& bike) {
    return !bike.isOwner && bike.unLockType != UNLOCKTYPE::DailyReward &&
           bike.unLockType != UNLOCKTYPE::Free;
}
