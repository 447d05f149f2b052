#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/app/data/enums.h"
#include "platform/math/color.h"

// The calendar's days, and the wheel sizes whose cells the stop angle can land on: a spin ends
// 15 degrees past a cell's start, which stays inside the cell up to 23 cells.
inline constexpr int kCalendarDays = 7;
inline constexpr size_t kWheelCellsMin = 2;
inline constexpr size_t kWheelCellsMax = 23;

// One day of the seven-day login calendar. For the item kinds `value` is the item's id.
struct DailyRewardItem {
    std::string name;
    int32_t index = 0;  // day number, 1..7 in the table
    DailyRewardType Type = DailyRewardType::COIN;
    int32_t value = 0;
    int32_t valueExtra = 0;  // coins paid with a CASH day
    ClampType clampType = ClampType::LOCK;

    bool operator==(const DailyRewardItem&) const = default;
};

// The calendar table: the seven days and how amounts grow with the week and the level.
struct DailyRewardDatabase {
    int32_t coinLevelBonus = 500;
    int32_t cashLevelBonus = 50;
    int32_t coinWeekBonus = 200;
    int32_t cashWeekBonus = 20;
    std::vector<std::string> rewardCoinSprites;  // six pictures by amount band
    std::vector<std::string> rewardCashSprites;
    std::string specialBox;
    std::vector<DailyRewardItem> listDailyRewards;

    bool operator==(const DailyRewardDatabase&) const = default;
};

// One cell of the lucky wheel.
struct RewardModel {
    std::string name = "Gold";
    int32_t ID = 0;
    GachaType type = GachaType::GOLD;
    int32_t value = 100;  // coins, cash or free spins
    float rate = 5.0f;    // weight, in percent of a draw from 0 to 100
    std::string icon;
    engine::Color color = engine::Color::white();

    bool operator==(const RewardModel&) const = default;
};

// The lucky wheel's prize table, cells in order round the wheel.
struct GachaData {
    std::vector<RewardModel> listGacha;
    std::string goldIcon;
    std::string cashIcon;
    std::string spinIcon;

    bool operator==(const GachaData&) const = default;
};
