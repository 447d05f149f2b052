#pragma once

#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/fake_player_data.h"
#include "game/frontend/screens/result_rules.h"

class GameData;
struct EventLevelData;
struct LevelData;

// What a normal race paid and opened.
struct NormalRacePayoff {
    RaceRewards rewards;
    bool canWin = false;  // the place counts as a win for progression
    Progression progression;
};
// The pay-off of a normal race through the data manager, in order: the place table on the
// player's record, progress and experience when the place counts as a win (else one more
// loss), then the coins and the cash collected ("LevelComplete"), each saved at once.
NormalRacePayoff PayNormalRace(GameData& data, const LevelData* level,
                               const std::vector<FakePlayerData>& rows, int coinsCollected,
                               int cashCollected);

struct EventRacePayoff {
    RaceRewards rewards;
    bool stageCompleted = false;  // false when the event's index named no stage
};
// An event race: the stage marked complete in the table of `kind`, experience, coins and cash
// ("EventComplete"), then the event record saved.
EventRacePayoff PayEventRace(GameData& data, EventsType kind, const EventLevelData* stage,
                             const std::vector<FakePlayerData>& rows, int coinsCollected,
                             int cashCollected);
