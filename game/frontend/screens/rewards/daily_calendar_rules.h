#pragma once

#include <string>
#include <string_view>

#include "game/app/data/enums.h"
#include "game/app/data/reward_tables.h"

namespace engine {
class Clock;
}
class GameData;

// From the second week on (`dayLogin` 7 and more) a day's number moves on by seven per week,
// its money grows with the week and the player's level and item days pay money instead.
// Changes the day in memory; nothing for week 0.
void UpgradeDayForWeek(DailyRewardItem& day, int week, int playerLevel,
                       const DailyRewardDatabase& table);

// The picture of an amount: six bands each.
int CoinPictureBand(int coins);
int CashPictureBand(int cash);

// A cell's state from the days claimed: before and on `dayLogin` claimed, the next day
// claimable when a claim is allowed (else as it was), later days locked.
ClampType DayState(int index, int dayLogin, bool canClaimDailyReward, ClampType kept);

std::string ReceivedText(int receivedCount);

// What a claim paid, for the calendar's toast and sound.
struct DailyClaim {
    int coins = 0;
    int cash = 0;
    bool item = false;       // an item day
    bool itemFound = false;  // its item is in the table
    bool newItem = false;    // the item was given (not missing, not owned already)
    std::string toast;
};

// Claims `day` (claimable) with its amounts times `scale`: the day counts as claimed, the
// prize is paid and the player record saved before anything is shown.
class DailyCalendar {
public:
    explicit DailyCalendar(const engine::Clock& clock) : clock_(clock) {}
    // `coinToast` is the localised "{0} coins" text.
    DailyClaim Claim(GameData& data, const DailyRewardItem& day, int scale,
                     std::string_view coinToast) const;

private:
    const engine::Clock& clock_;
};
