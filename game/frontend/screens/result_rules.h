#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/fake_player_data.h"

struct EventLevelDatas;
struct LevelDatas;
struct UserData;

// What a finishing place is worth in a normal race.
struct PlaceReward {
    int star = 0;
    int bonus = 0;
    enum class Streak { None, Win, Lose } streak = Streak::None;
    float levelPoint = 0.0f;  // added to the record's level point
};
PlaceReward NormalPlaceReward(int place);

// Stars and bonus of a place in an event race: no streaks, no level point.
PlaceReward EventPlaceReward(int place);

// The place table applied to the player's record: the streak, then the level point through
// its setter, then the streaks' move of the level point.
void ApplyPlaceToRecord(const PlaceReward& reward, UserData& record);

// The player's share of a race before the level's own reward.
struct RaceRewards {
    int rank = 0;  // 0 when the rows hold no player
    int star = 0;
    int playerReward = 0;
    int totalReward = 0;
};
// Normal race: (bonus + laps led x 5 + laps) coins, paid x 100, plus the coins collected and
// the level's reward.
RaceRewards NormalRaceRewards(const FakePlayerData& player, int coinsCollected, int levelReward);
// Event race: bonus x 10 plus a coin per thousandth of a mile driven, plus the coins collected
// and the stage's reward.
RaceRewards EventRaceRewards(const FakePlayerData& player, int coinsCollected, int levelReward);

// The player's row of the standings, or null.
const FakePlayerData* FindPlayerRow(const std::vector<FakePlayerData>& rows);

// What a counted win opened.
struct Progression {
    bool canNext = true;        // a next level of the mode exists
    bool playAnimMode = false;  // a mode was opened now
    // The toast: the mode's name to put into the word of an opened mode, or all modes done.
    std::optional<std::string> unlockedMode;
    bool allModesDone = false;
};
// Stars kept when better, then the next level of the mode or the next mode. The player's
// star total grows with the level's.
Progression AdvanceAfterWin(LevelDatas& levels, MODETYPE& currentMode, int star,
                            int32_t& playerTotalStar);

// The stage being raced marked complete and the next one named; an index that names no stage
// changes nothing.
bool CompleteEventStage(EventLevelDatas& stages);

// "ST", "ND", "RD" or "TH" after a place.
const char* RankSuffix(int place);

// Where continue leads from the result screen.
enum class ResultRoute { ShowEvent, SelectLevel, Restart, MapChoice };
ResultRoute NextRoute(bool isEvent, bool canWin, bool canNext, int playerLevel);
