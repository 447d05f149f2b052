/*
 * Carries a weekly event's progress between its stage table and its save record, and fills in the
 * authored table. UpdateFromSaveData and saveDataList mirror each other for week, resume index,
 * ownership and status. Stages are matched by id, which ForceData assigns from list position.
 */
#include "game/app/data/event_level_data.h"

#include <algorithm>

// With five stages, index 5 gives element 4, while 0 and 6 give null. The test below 1 matters
// because 0 minus 1 would wrap to a huge size_t.
EventLevelData* EventLevelDatas::currentLevel() {
    if (currentLevelIndex < 1 || static_cast<size_t>(currentLevelIndex) > listEventLevel.size())
        return nullptr;
    return &listEventLevel[static_cast<size_t>(currentLevelIndex) - 1];
}

const EventLevelData* EventLevelDatas::currentLevel() const {
    return const_cast<EventLevelDatas*>(this)->currentLevel();
}

void EventLevelDatas::UpdateFromSaveData(const EventLevelSaveDatas& save) {
    currentWeek = save.currentWeek;
    currentLevelIndex = save.currentLevelIndex;
    for (const auto& saved : save.listEventLevel) {
        auto stage = std::find_if(listEventLevel.begin(), listEventLevel.end(),
                                  [&](const EventLevelData& s) { return s.id == saved.id; });
        // A saved id the table lacks is dropped; a table stage the save lacks keeps its values.
        if (stage == listEventLevel.end()) continue;
        stage->isOwner = saved.isOwner;
        stage->statusEvent = saved.statusEvent;
    }
}

EventLevelSaveDatas EventLevelDatas::saveDataList() const {
    EventLevelSaveDatas save;
    save.currentWeek = currentWeek;
    save.currentLevelIndex = currentLevelIndex;
    for (const auto& stage : listEventLevel) {
        EventLevelSaveData saved;
        saved.id = stage.id;
        saved.isOwner = stage.isOwner;
        saved.statusEvent = stage.statusEvent;
        save.listEventLevel.push_back(saved);
    }
    return save;
}

void EventLevelDatas::ForceData() {
    currentWeek = 1;
    currentLevelIndex = 1;
    for (size_t i = 0; i < listEventLevel.size(); ++i) {
        auto& stage = listEventLevel[i];
        const int32_t id = static_cast<int32_t>(i) + 1;
        stage.name = "Event Level " + std::to_string(id);
        stage.sceneName = EnumName(stage.mapIndex);
        stage.isOwner = false;
        stage.id = id;
        const auto thumb = static_cast<size_t>(EnumNumber(stage.typeEventReward));
        // A reward type without a picture leaves the authored thumbnail in place.
        if (thumb < listThumbEvent.size()) stage.itemThumb = listThumbEvent[thumb];
        if (stage.typeEventReward == EventRewardType::ITEM) {
            stage.valueCoinReward = 0;
            stage.valueCashReward = 0;
        } else if (stage.typeEventReward != EventRewardType::SPECIAL) {
            // SPECIAL reaches neither branch, so it keeps item, coin and cash values together.
            stage.valueItemReward = 0;
        }
        if (stage.speedDefault < 100.0f) stage.speedDefault = 180.0f;
        stage.statusEvent = StatusEvent::Normal;
        stage.expReward = 20;
    }
}
