/*
 * Holds the rules that follow a race: what a place is worth, how rewards add up, how progress
 * moves on and which screen comes next. The reward functions only compute and return values, while
 * those taking a record, levels or stages by non-const reference change them in place. Saving and
 * paying out are left to the caller.
 */
#include "game/frontend/screens/result_rules.h"

#include <algorithm>

#include "game/app/data/event_level_data.h"
#include "game/app/data/level_data.h"
#include "game/app/data/user_data.h"

namespace {

// Whole thousandths of a mile in metres, cut towards zero.
int MilliMiles(float metres) {
    // 1609 metres give 1000, and 2500 metres give 1553.
    return static_cast<int>(metres / 1609.0f * 1000.0f);
}

}  // namespace

PlaceReward NormalPlaceReward(int place) {
    using Streak = PlaceReward::Streak;
    // In order: stars, bonus, streak and level points. Third and fourth place touch neither
    // streak, though fourth already loses points. The default takes every other number, including
    // zero.
    switch (place) {
        case 1:
            return {3, 30, Streak::Win, 0.4f};
        case 2:
            return {2, 20, Streak::Win, 0.3f};
        case 3:
            return {1, 8, Streak::None, 0.3f};
        case 4:
            return {0, 8, Streak::None, -0.3f};
        case 5:
            return {0, 8, Streak::Lose, -0.5f};
        default:
            return {0, 8, Streak::Lose, -0.6f};
    }
}

// Streak and level points stay at their defaults here; EventRaceRewards reads just the stars and
// the bonus.
PlaceReward EventPlaceReward(int place) {
    switch (place) {
        case 1:
            return {3, 30};
        case 2:
            return {2, 20};
        case 3:
            return {1, 8};
        default:
            return {0, 8};
    }
}

void ApplyPlaceToRecord(const PlaceReward& reward, UserData& record) {
    if (reward.streak == PlaceReward::Streak::Win) record.set_winStreak(record.winStreak() + 1);
    if (reward.streak == PlaceReward::Streak::Lose) record.set_loseStreak(record.loseStreak() + 1);
    record.set_levelPoint(record.levelPoint() + reward.levelPoint);
    record.SetLevelPoint();
}

RaceRewards NormalRaceRewards(const FakePlayerData& player, int coinsCollected, int levelReward) {
    const PlaceReward place = NormalPlaceReward(player.order);
    RaceRewards rewards;
    rewards.rank = player.order;
    rewards.star = place.star;
    // First place with a topCount of 2 and 3 laps gives 30 + 10 + 3 = 43. With 50 coins collected
    // and a level reward of 500, the total is 4300 + 50 + 500 = 4850.
    rewards.playerReward = place.bonus + player.topCount * 5 + player.lapComplete;
    rewards.totalReward = rewards.playerReward * 100 + coinsCollected + levelReward;
    return rewards;
}

RaceRewards EventRaceRewards(const FakePlayerData& player, int coinsCollected, int levelReward) {
    const PlaceReward place = EventPlaceReward(player.order);
    RaceRewards rewards;
    rewards.rank = player.order;
    rewards.star = place.star;
    // Second place after 5000 metres gives 200 + 3107 = 3307. Unlike in a normal race, this enters
    // the total without a further factor of 100.
    rewards.playerReward = place.bonus * 10 + MilliMiles(player.distance);
    rewards.totalReward = levelReward + coinsCollected + rewards.playerReward;
    return rewards;
}

const FakePlayerData* FindPlayerRow(const std::vector<FakePlayerData>& rows) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [](const FakePlayerData& row) { return row.isPlayer; });
    // Points into the caller's vector, so it is valid only while `rows` lives and is not resized.
    return found == rows.end() ? nullptr : &*found;
}

Progression AdvanceAfterWin(LevelDatas& levels, MODETYPE& currentMode, int star,
                            int32_t& playerTotalStar) {
    Progression progression;
    // As an unsigned value a negative number becomes huge, so the single upper bound check rejects
    // it too.
    const auto modeIndex = static_cast<size_t>(EnumNumber(currentMode));
    if (modeIndex >= levels.listMode.size()) return progression;
    ModeLevelData& mode = levels.listMode[modeIndex];
    // Only an improvement counts: going from 2 stars to 3 adds 1 to both totals, and a repeat with
    // 3 adds nothing.
    if (LevelData* level = mode.currentLevel(); level && star > level->star) {
        const int gained = star - level->star;
        level->star = star;
        mode.totalStar += gained;
        playerTotalStar += gained;
    }
    // With 5 levels in the mode, a win at index 4 steps to 5, and the next win at 5 goes on to the
    // following mode.
    if (mode.currentLevelIndex < static_cast<int32_t>(mode.listLevel.size())) {
        ++mode.currentLevelIndex;
        if (LevelData* next = mode.currentLevel()) next->isOwner = true;
        return progression;
    }
    progression.canNext = false;
    if (modeIndex + 1 < levels.listMode.size()) {
        currentMode = static_cast<MODETYPE>(modeIndex + 1);
        ModeLevelData& next = levels.listMode[modeIndex + 1];
        // The unlock is announced only the first time; a mode already owned is entered without the
        // animation.
        if (!next.isOwner) {
            next.isOwner = true;
            progression.unlockedMode = next.name;
            progression.playAnimMode = true;
        }
    } else {
        progression.allModesDone = true;
    }
    return progression;
}

bool CompleteEventStage(EventLevelDatas& stages) {
    // Matched by id, not by position in the list. The index then moves on, so a second call would
    // complete the following stage.
    const auto stage =
        std::find_if(stages.listEventLevel.begin(), stages.listEventLevel.end(),
                     [&](const EventLevelData& s) { return s.id == stages.currentLevelIndex; });
    if (stage == stages.listEventLevel.end()) return false;
    stage->statusEvent = StatusEvent::Complete;
    ++stages.currentLevelIndex;
    return true;
}

const char* RankSuffix(int place) {
    switch (place) {
        case 1:
            return "ST";
        case 2:
            return "ND";
        case 3:
            return "RD";
        default:
            return "TH";
    }
}

// The order of the tests matters: an event overrides everything, and a win that ends the mode goes
// to level selection before the player's level is looked at. The map choice is left for level 2
// alone.
ResultRoute NextRoute(bool isEvent, bool canWin, bool canNext, int playerLevel) {
    if (isEvent) return ResultRoute::ShowEvent;
    if (canWin && !canNext) return ResultRoute::SelectLevel;
    if (playerLevel != 2) return ResultRoute::Restart;
    return ResultRoute::MapChoice;
}
