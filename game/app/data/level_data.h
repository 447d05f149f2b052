#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/item_data.h"
#include "game/app/data/save_records.h"

// One race level of a mode.
struct LevelData : ItemDataBase {
    std::string sceneName = "LevelDemo";
    int32_t lapCount = 0;
    LevelDifficulty difficultyID = LevelDifficulty::Easy;
    float speedDefault = 0.0f;  // the opponents' base speed
    int32_t reward = 0;
    int32_t expReward = 0;
    int32_t star = 0;
    float bestTime = 0.0f;  // seconds
    MapIndex mapIndex = MapIndex::map1;

    // Takes the map of `other`: name, picture, laps, scene and map index.
    void Clone(const LevelData& other);

    bool operator==(const LevelData&) const = default;
};

// Reward of a difficulty; named after it.
struct ModeReward {
    std::string name;
    LevelDifficulty id = LevelDifficulty::Easy;
    int32_t reward = 0;
    int32_t expReward = 0;

    ModeReward() = default;
    ModeReward(LevelDifficulty difficulty, int32_t rewardValue);

    bool operator==(const ModeReward&) const = default;
};

// A race mode with its levels.
struct ModeLevelData : ItemDataBase {
    MODETYPE modeType = MODETYPE::Easy;
    int32_t totalStar = 0;
    int32_t currentLevelIndex = 1;  // 1-based
    std::vector<LevelData> listLevel;
    std::vector<ModeReward> modeRewardList;  // by LevelDifficulty

    // The level at currentLevelIndex; null when the index lies outside the list.
    LevelData* currentLevel();
    const LevelData* currentLevel() const;

    bool operator==(const ModeLevelData&) const = default;
};

struct MapData {
    std::string name;
    std::string thumb;

    bool operator==(const MapData&) const = default;
};

// The mode and level table.
struct LevelDatas {
    int32_t startLevel = 1;               // levels open from the start in each mode
    std::vector<MapData> mapDatas;        // by MapIndex
    std::vector<ModeLevelData> listMode;  // by MODETYPE

    // By id: mode ownership, stars and resume index (below 2 resumes at 1), then per level
    // ownership, stars and best time. Unknown ids are skipped.
    void UpdateFromSaveData(const LevelSaveDatas& save);
    LevelSaveDatas saveDataList() const;
    // Authoring: ids, open levels, maps, scene names and rewards from the difficulties.
    void ForceData();

    bool operator==(const LevelDatas&) const = default;
};
