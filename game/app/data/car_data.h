#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/item_data.h"
#include "game/app/data/save_records.h"

struct CarItemPrice {
    int32_t upgradePrice = 0;  // price of one upgrade step

    bool operator==(const CarItemPrice&) const = default;
};

// One upgradeable stat of a bike. Reading a value first cuts a level above the maximum (left
// behind when the table lowered its step count) down to the maximum, in the table too.
struct UpgradeItem {
    std::string name;
    int32_t id = 0;  // 0 speed, 1 acceleration, 2 brake, 3 handling
    int32_t level = 0;
    int32_t maxLevel = 0;
    float valueBase = 0.0f;

    float GetcurrentValue(float scale);
    // The value after one more step.
    float GetUpgradeValue(float scale);

    bool operator==(const UpgradeItem&) const = default;

private:
    void ClampLevel();
};

struct CarData : DataCarBase {
    std::string prefabGarage;
    std::string prefabRace;
    std::string prefabAI;
    CurrencyType upgradeType = CurrencyType::Coin;
    CarItemPrice itemsPrice;
    std::vector<UpgradeItem> listUpgradeItem;  // Speed, Accel, Brake, Handling
    float speedScale = 0.0f;
    float accelScale = 0.0f;
    float brakeScale = 0.0f;
    float handlingScale = 0.0f;

    // Stats of upgrade items 0 to 3 with the settings' UpgradeScaleValue; 0 when the bike
    // lacks the item.
    float valueSpeed(float upgradeScale) { return StatValue(0, upgradeScale); }
    float valueAccel(float upgradeScale) { return StatValue(1, upgradeScale); }
    float valueBrake(float upgradeScale) { return StatValue(2, upgradeScale); }
    float valueHandling(float upgradeScale) { return StatValue(3, upgradeScale); }

    // One more step on upgrade item `index`; an index outside the list does nothing.
    void ProcessUpgradeItem(int index);
    bool isUpgradeMax() const;
    void UnlockAll() { isOwner = true; }

    bool operator==(const CarData&) const = default;

private:
    float StatValue(size_t index, float upgradeScale);
};

// The bike table, with the one equipment set of the player (item ids).
struct CarDatas {
    int32_t numberCarDefault = 1;  // bikes owned from the start
    int32_t upgradeTime = 3;       // upgrade steps per stat
    float SpeedBase = 0.0f;
    float AccelBase = 0.0f;
    float BrakeBase = 0.0f;
    float HandlingBase = 0.0f;
    std::vector<CarData> listCar;
    int32_t currentWheelIndex = 0;
    int32_t currentHelmetIndex = 0;
    int32_t currentCothesIndex = 0;  // spelling kept (GLOSSARY)
    int32_t currentColorIndex = 0;

    void UnlockAll();
    // Takes the equipped ids and, by bike id, ownership, advert counts and upgrade levels.
    void UpdateFromSaveData(const CarSaveDatas& save);
    CarSaveDatas saveDataList() const;

    // Authoring: ids, owned bikes and four fresh upgrade items per bike.
    void ForceData();
    // Authoring: slowest bike first, renumbered.
    void SortData();

    bool operator==(const CarDatas&) const = default;
};
