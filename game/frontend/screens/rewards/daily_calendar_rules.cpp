/*
 * Works out the daily reward calendar: how a day changes in later weeks, which state its cell
 * shows and what a claim pays. UpgradeDayForWeek rewrites a day in memory, and Claim then pays
 * whatever type and amounts the day holds. Claim changes the player's record and currencies first
 * and saves once at the end.
 */
#include "game/frontend/screens/rewards/daily_calendar_rules.h"

#include "game/app/data/game_data.h"
#include "game/frontend/screens/rewards/item_prize.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"

void UpgradeDayForWeek(DailyRewardItem& day, int week, int playerLevel,
                       const DailyRewardDatabase& table) {
    if (week <= 0) return;
    // Day 3 in week 2 becomes day 17. The change adds to what is there, so apply it once to a
    // fresh copy of the day.
    day.index += 7 * week;
    day.name = "Day " + std::to_string(day.index);
    const int coinBonus = table.coinLevelBonus * playerLevel + week * table.coinWeekBonus;
    const int cashBonus = table.cashLevelBonus * playerLevel + week * table.cashWeekBonus;
    switch (day.Type) {
        case DailyRewardType::COIN:
            day.value += coinBonus;
            break;
        case DailyRewardType::CASH:
            day.value += cashBonus;
            break;
        case DailyRewardType::NEWWHEEL:
            day.Type = DailyRewardType::COIN;
            // Item days overwrite the value instead of adding to it, because for an item the value
            // names what GrantItemPrize gives, not an amount.
            day.value = coinBonus + 6500;
            break;
        case DailyRewardType::NEWBIKE:
            day.Type = DailyRewardType::CASH;
            day.value = cashBonus + 20;
            // An extra value above 0 makes Claim pay coins on top of the cash.
            day.valueExtra = coinBonus + 7500;
            break;
        case DailyRewardType::NEWhELMET:
        case DailyRewardType::NEWCLOTHES:
            day.Type = DailyRewardType::CASH;
            day.value = cashBonus + 60;
            break;
    }
}

namespace {

int Band(int value, const int (&limits)[5]) {
    // Limits are inclusive and must ascend: 10000 coins are band 0, 10001 band 1, and anything
    // over 1000000 band 5.
    for (int k = 0; k < 5; ++k)
        if (value <= limits[k]) return k;
    return 5;
}

const char* ItemToast(DailyRewardType kind) {
    switch (kind) {
        case DailyRewardType::NEWWHEEL:
            return "You have received a new wheel!";
        case DailyRewardType::NEWBIKE:
            return "You have received a new moto!";
        case DailyRewardType::NEWhELMET:
            return "You have received a new helmet!";
        case DailyRewardType::NEWCLOTHES:
            return "You have received a new clothes!";
        default:
            return "";
    }
}

}  // namespace

int CoinPictureBand(int coins) {
    return Band(coins, {10000, 50000, 100000, 500000, 1000000});
}

int CashPictureBand(int cash) {
    return Band(cash, {100, 500, 1000, 5000, 10000});
}

ClampType DayState(int index, int dayLogin, bool canClaimDailyReward, ClampType kept) {
    // With dayLogin 3, days 1 to 3 are claimed, day 4 is next and day 5 onwards is locked.
    if (index <= dayLogin) return ClampType::CLAMPED;
    if (index != dayLogin + 1) return ClampType::LOCK;
    return canClaimDailyReward ? ClampType::CANCLAMP : kept;
}

std::string ReceivedText(int receivedCount) {
    return "<color=#ffff00ff>" + std::to_string(receivedCount) + "</color>/7 RECEIVED";
}

DailyClaim DailyCalendar::Claim(GameData& data, const DailyRewardItem& day, int scale,
                                std::string_view coinToast) const {
    DailyClaim claim;
    // Without a player nothing is paid or saved, and the empty claim is returned.
    if (!data._player) return claim;
    PlayerModel& player = *data._player;
    // canClaimDailyReward is cleared but not tested, so the caller must offer only a claimable
    // day.
    player.canClaimDailyReward = false;
    ++player.dayLogin;
    player.lastLogin = clock_.UtcNow();
    switch (day.Type) {
        case DailyRewardType::COIN:
            claim.coins = scale * day.value;
            data.OnCoinCurrencyChanged(claim.coins, "DailyReward");
            claim.toast = engine::Format(coinToast, claim.coins);
            break;
        case DailyRewardType::CASH:
            claim.cash = scale * day.value;
            data.OnCashCurrencyChanged(claim.cash, "DailyReward");
            if (day.valueExtra > 0) {
                claim.coins = scale * day.valueExtra;
                data.OnCoinCurrencyChanged(claim.coins, "DailyReward");
                claim.toast = engine::Format("You have received {0} cashs and {1} coins!",
                                             claim.cash, claim.coins);
            } else {
                claim.toast = engine::Format("You have received {0} cashs!", claim.cash);
            }
            break;
        default: {
            claim.item = true;
            // `scale` multiplies money only; an item is granted once. For an item already owned
            // the toast stays empty.
            const ItemPrize prize = GrantItemPrize(data, day.Type, day.value);
            claim.itemFound = prize != ItemPrize::Missing;
            claim.newItem = prize == ItemPrize::Granted;
            if (claim.newItem) claim.toast = ItemToast(day.Type);
            break;
        }
    }
    // The claimed day is kept even when its item was missing or owned, or its amount 0.
    data.Save(false);
    return claim;
}
