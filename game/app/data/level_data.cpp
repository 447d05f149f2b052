/*
 * Maintains the table of game modes and their levels: it looks up the current level, exchanges
 * progress with the save records and fills in derived fields. Saved modes and levels are matched
 * by id, so only progress is taken from a save and the rest of the table stays in place. The
 * authoring pass assigns those ids from positions and resets progress, so it has to run before any
 * saved progress is merged in.
 */
#include "game/app/data/level_data.h"

#include <algorithm>

#include "platform/core/log.h"

// Copies only what describes the track and leaves id, ownership, stars, best time and rewards
// untouched. `GameData::ReAsignLevel` relies on this to swap two tracks while progress stays with
// the position.
void LevelData::Clone(const LevelData& other) {
    name = other.name;
    itemThumb = other.itemThumb;
    lapCount = other.lapCount;
    sceneName = other.sceneName;
    mapIndex = other.mapIndex;
}

ModeReward::ModeReward(LevelDifficulty difficulty, int32_t rewardValue)
    : name(EnumName(difficulty)), id(difficulty), reward(rewardValue) {}

// The index counts from 1, so 1 gives the first level. Zero, a negative index or one past the list
// gives a null pointer, which callers have to check.
LevelData* ModeLevelData::currentLevel() {
    if (currentLevelIndex < 1 || static_cast<size_t>(currentLevelIndex) > listLevel.size())
        return nullptr;
    return &listLevel[static_cast<size_t>(currentLevelIndex) - 1];
}

const LevelData* ModeLevelData::currentLevel() const {
    return const_cast<ModeLevelData*>(this)->currentLevel();
}

void LevelDatas::UpdateFromSaveData(const LevelSaveDatas& save) {
    if (listMode.empty()) return;
    for (const auto& savedMode : save.listMode) {
        auto mode = std::find_if(listMode.begin(), listMode.end(),
                                 [&](const ModeLevelData& m) { return m.id == savedMode.id; });
        if (mode == listMode.end()) continue;
        mode->isOwner = savedMode.isOwner;
        mode->totalStar = savedMode.totalStar;
        // Indexes below 1 are raised to the first level: a saved 0 or -3 becomes 1, while 7 stays
        // 7.
        mode->currentLevelIndex = savedMode.currentLevelIndex < 2 ? 1 : savedMode.currentLevelIndex;
        for (const auto& savedLevel : savedMode.listLevel) {
            auto level = std::find_if(mode->listLevel.begin(), mode->listLevel.end(),
                                      [&](const LevelData& l) { return l.id == savedLevel.id; });
            // Saved levels that the table does not list are skipped, and listed levels without a
            // saved record keep their values.
            if (level == mode->listLevel.end()) continue;
            level->isOwner = savedLevel.isOwner;
            level->star = savedLevel.star;
            level->bestTime = savedLevel.bestTime;
        }
    }
}

LevelSaveDatas LevelDatas::saveDataList() const {
    LevelSaveDatas save;
    for (const auto& mode : listMode) {
        ModeLevelSaveData savedMode;
        savedMode.id = mode.id;
        savedMode.isOwner = mode.isOwner;
        savedMode.currentLevelIndex = mode.currentLevelIndex;
        savedMode.totalStar = mode.totalStar;
        for (const auto& level : mode.listLevel) {
            LevelSaveData savedLevel;
            savedLevel.id = level.id;
            savedLevel.isOwner = level.isOwner;
            savedLevel.star = level.star;
            savedLevel.bestTime = level.bestTime;
            savedMode.listLevel.push_back(savedLevel);
        }
        save.listMode.push_back(std::move(savedMode));
    }
    return save;
}

void LevelDatas::ForceData() {
    // Summed in 64 bits so that many large rewards cannot overflow the total, which is used only
    // for the log line.
    int64_t totalReward = 0;
    for (size_t i = 0; i < listMode.size(); ++i) {
        auto& mode = listMode[i];
        mode.id = static_cast<int32_t>(i) + 1;
        mode.isOwner = i == 0;
        mode.totalStar = 0;
        mode.currentLevelIndex = 1;
        for (size_t j = 0; j < mode.listLevel.size(); ++j) {
            auto& level = mode.listLevel[j];
            const auto map = static_cast<size_t>(EnumNumber(level.mapIndex));
            // A map number outside the map table, including a negative one that wraps to a huge
            // index, leaves the level's name and picture as they were. The scene name comes from
            // the enum and is set either way.
            if (map < mapDatas.size()) {
                level.name = mapDatas[map].name;
                level.itemThumb = mapDatas[map].thumb;
            }
            level.sceneName = EnumName(level.mapIndex);
            level.id = static_cast<int32_t>(j) + 1;
            level.star = 0;
            level.bestTime = 0.0f;
            // With `startLevel` at 3, levels 1 to 3 of each mode start owned and the rest do not.
            level.isOwner = level.id <= startLevel;
            const auto difficulty = static_cast<size_t>(EnumNumber(level.difficultyID));
            // The difficulty number serves as the position in the mode's reward list, so that list
            // must be kept in enum order. A difficulty beyond its end leaves the level's own
            // rewards in place.
            if (difficulty < mode.modeRewardList.size()) {
                level.reward = mode.modeRewardList[difficulty].reward;
                level.expReward = mode.modeRewardList[difficulty].expReward;
            }
            // Speeds below 100 are replaced by 180, which also covers an unset 0; exactly 100 is
            // kept.
            if (level.speedDefault < 100.0f) level.speedDefault = 180.0f;
            totalReward += level.reward;
        }
    }
    engine::Log::Info("Total level reward: " + std::to_string(totalReward));
}
