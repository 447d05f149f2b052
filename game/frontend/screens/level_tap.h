#pragma once

#include <vector>

struct LevelData;

// What a tap on a level cell does.
enum class LevelTap {
    Locked,          // a closed level: an error toast only
    SuggestUpgrade,  // the bike looks too slow: the upgrade suggestion, no race
    Race,            // the level becomes current and the race starts
};

struct LevelTapInput {
    bool open = false;
    int levelId = 0;
    // The level the suggestion was last shown for.
    int lastSuggestedId = 0;
    float bikeSpeed = 0.0f;
    float levelSpeed = 0.0f;  // the level's speedDefault
    // Whether a suggestion popup exists to show; without one the tap races.
    bool suggestionAvailable = true;
};

// The suggestion shows once per level in a row: a bike whose speed is at or below the level's
// is too slow, and a second tap on the same level races anyway.
LevelTap DecideLevelTap(const LevelTapInput& tap);

// Index of the last open level in list order; -1 when none is open.
int LastOpenLevelIndex(const std::vector<LevelData>& levels);
