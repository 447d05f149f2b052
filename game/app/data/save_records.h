/*
 * Plain value records for saved progress, nested by value through vectors, so copying a container
 * copies everything below it. The initialisers matter when loading too: the direct reader first
 * fills a list with default items, then overwrites each one as its record arrives.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/nullable_string.h"

// Saved progress of the tables, inside the player and event records. Members in declaration
// order with the values of a new record.

struct ItemSaveBase {
    int32_t id = 0;
    bool isOwner = false;

    bool operator==(const ItemSaveBase&) const = default;
};

struct UpgradeSaveItem {
    // Null and empty text are distinct states, and the stream stores null as a record of its own.
    NullableString name;
    int32_t id = 0;
    int32_t level = 0;

    bool operator==(const UpgradeSaveItem&) const = default;
};

struct CarSaveData : ItemSaveBase {
    int32_t adsCount = 0;
    std::vector<UpgradeSaveItem> listUpgradeItem;

    // The defaulted comparison includes the base, so differing id or isOwner values make two cars
    // unequal.
    bool operator==(const CarSaveData&) const = default;
};

struct CarSaveDatas {
    int32_t currentColorIndex = 0;
    int32_t currentWheelIndex = 0;
    int32_t currentHelmetIndex = 0;
    int32_t currentCothesIndex = 0;  // spelling kept: a save-file member name
    std::vector<CarSaveData> listCar;

    bool operator==(const CarSaveDatas&) const = default;
};

struct CarItemSaveData : ItemSaveBase {
    int32_t adsCount = 0;
    StatusItem statusItem = StatusItem::Lock;

    bool operator==(const CarItemSaveData&) const = default;
};

struct LevelSaveData : ItemSaveBase {
    int32_t star = 0;
    float bestTime = 0.0f;

    bool operator==(const LevelSaveData&) const = default;
};

struct ModeLevelSaveData : ItemSaveBase {
    // Starts at 1, unlike the zero-based defaults of the indices in CarSaveDatas.
    int32_t currentLevelIndex = 1;
    int32_t totalStar = 0;
    std::vector<LevelSaveData> listLevel;

    bool operator==(const ModeLevelSaveData&) const = default;
};

struct LevelSaveDatas {
    std::vector<ModeLevelSaveData> listMode;

    bool operator==(const LevelSaveDatas&) const = default;
};

struct EventLevelSaveData : ItemSaveBase {
    StatusEvent statusEvent = StatusEvent::Normal;

    bool operator==(const EventLevelSaveData&) const = default;
};

struct EventLevelSaveDatas : ItemSaveBase {
    int32_t currentWeek = 0;
    int32_t currentLevelIndex = 1;
    std::vector<EventLevelSaveData> listEventLevel;

    bool operator==(const EventLevelSaveDatas&) const = default;
};
