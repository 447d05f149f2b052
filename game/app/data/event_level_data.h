#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/item_data.h"
#include "game/app/data/save_records.h"

// One stage of a weekly event.
struct EventLevelData : ItemDataBase {
    std::string sceneName = "LevelDemo";
    int32_t lapCount = 0;
    float speedDefault = 0.0f;
    int32_t reward = 0;
    int32_t expReward = 0;
    MapIndex mapIndex = MapIndex::map1;
    StatusEvent statusEvent = StatusEvent::Normal;
    EventRewardType typeEventReward = EventRewardType::GOLD;
    int32_t valueItemReward = 0;  // bike id of an ITEM prize
    int32_t valueCoinReward = 0;
    int32_t valueCashReward = 0;

    bool operator==(const EventLevelData&) const = default;
};

// The stage table of one weekly event.
struct EventLevelDatas {
    int32_t currentWeek = 1;
    EventStatus statusEvent = EventStatus::Coming;
    std::vector<EventLevelData> listEventLevel;
    int32_t currentLevelIndex = 1;            // 1-based: the next stage to race
    std::vector<std::string> listThumbEvent;  // prize pictures by EventRewardType

    // The stage at currentLevelIndex; null when the index lies outside the list.
    EventLevelData* currentLevel();
    const EventLevelData* currentLevel() const;

    // Week and resume index as saved, then per stage id ownership and status.
    void UpdateFromSaveData(const EventLevelSaveDatas& save);
    EventLevelSaveDatas saveDataList() const;
    // Authoring: stage names, ids, scenes, pictures and reward clean-up.
    void ForceData();

    bool operator==(const EventLevelDatas&) const = default;
};
