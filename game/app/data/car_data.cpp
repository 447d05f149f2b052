/*
 * Holds the arithmetic of bike stats and the exchange between the bike table and its save record.
 * A stat is its base value raised by a share per level, and the level is cut to the table's
 * maximum when it is read, not when it is raised or loaded. Saves match bikes by id but upgrade
 * items by position, so the order of the items has to stay fixed.
 */
#include "game/app/data/car_data.h"

#include <algorithm>

void UpgradeItem::ClampLevel() {
    if (level > maxLevel) level = maxLevel;
}

// With base 20, scale 0.1 and level 2 this gives 20 * (1 + 0.2) = 24; GetUpgradeValue gives 26 for
// the same item.
float UpgradeItem::GetcurrentValue(float scale) {
    ClampLevel();
    return valueBase * (1.0f + scale * static_cast<float>(level));
}

// The cut comes before the added step, so an item at its maximum still yields the value one step
// above it.
float UpgradeItem::GetUpgradeValue(float scale) {
    ClampLevel();
    return valueBase * (1.0f + scale * static_cast<float>(level + 1));
}

float CarData::StatValue(size_t index, float upgradeScale) {
    if (index >= listUpgradeItem.size()) return 0.0f;
    return listUpgradeItem[index].GetcurrentValue(upgradeScale);
}

// Takes no payment and does not check the maximum; a level pushed past it is cut at the next
// reading of the stat.
void CarData::ProcessUpgradeItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= listUpgradeItem.size()) return;
    listUpgradeItem[static_cast<size_t>(index)].level += 1;
}

// True as well for a bike with no upgrade items.
bool CarData::isUpgradeMax() const {
    return std::all_of(listUpgradeItem.begin(), listUpgradeItem.end(),
                       [](const UpgradeItem& item) { return item.level >= item.maxLevel; });
}

void CarDatas::UnlockAll() {
    for (auto& car : listCar) car.UnlockAll();
}

void CarDatas::UpdateFromSaveData(const CarSaveDatas& save) {
    currentColorIndex = save.currentColorIndex;
    currentWheelIndex = save.currentWheelIndex;
    currentHelmetIndex = save.currentHelmetIndex;
    currentCothesIndex = save.currentCothesIndex;
    for (const auto& saved : save.listCar) {
        auto car = std::find_if(listCar.begin(), listCar.end(),
                                [&](const CarData& entry) { return entry.id == saved.id; });
        // A saved bike that the table no longer has is dropped, and a table bike absent from the
        // save keeps its current values.
        if (car == listCar.end()) continue;
        car->isOwner = saved.isOwner;
        car->adsCount = saved.adsCount;
        // A file may hold more items than the bike; the extra ones have no stat to go to.
        const size_t count = std::min(saved.listUpgradeItem.size(), car->listUpgradeItem.size());
        for (size_t i = 0; i < count; ++i) {
            const auto& item = saved.listUpgradeItem[i];
            // Only id, name and level come from the save; maxLevel and valueBase stay the table's,
            // so a rebalanced table applies to old saves too.
            car->listUpgradeItem[i].id = item.id;
            car->listUpgradeItem[i].name = item.name.value_or("");
            car->listUpgradeItem[i].level = item.level;
        }
    }
}

CarSaveDatas CarDatas::saveDataList() const {
    CarSaveDatas save;
    save.currentColorIndex = currentColorIndex;
    save.currentWheelIndex = currentWheelIndex;
    save.currentHelmetIndex = currentHelmetIndex;
    save.currentCothesIndex = currentCothesIndex;
    for (const auto& car : listCar) {
        CarSaveData saved;
        saved.id = car.id;
        saved.isOwner = car.isOwner;
        saved.adsCount = car.adsCount;
        for (const auto& item : car.listUpgradeItem)
            saved.listUpgradeItem.push_back({item.name, item.id, item.level});
        save.listCar.push_back(std::move(saved));
    }
    return save;
}

void CarDatas::ForceData() {
    if (listCar.empty()) return;
    for (size_t i = 0; i < listCar.size(); ++i) {
        auto& car = listCar[i];
        const int32_t id = static_cast<int32_t>(i) + 1;
        car.id = id;
        car.adsCount = 0;
        // Ids start at 1, so numberCarDefault = 1 leaves just the first bike owned.
        car.isOwner = id <= numberCarDefault;
        // The positions must match the indices 0 to 3 that valueSpeed to valueHandling read.
        // Levels restart at 0.
        car.listUpgradeItem = {
            {"Speed", 0, 0, upgradeTime, SpeedBase * car.speedScale},
            {"Accel", 1, 0, upgradeTime, AccelBase * car.accelScale},
            {"Brake", 2, 0, upgradeTime, BrakeBase * car.brakeScale},
            {"Handling", 3, 0, upgradeTime, HandlingBase * car.handlingScale},
        };
    }
}

void CarDatas::SortData() {
    if (listCar.empty()) return;
    std::stable_sort(listCar.begin(), listCar.end(), [](const CarData& a, const CarData& b) {
        return a.speedScale < b.speedScale;
    });
    // Because saves find bikes by id, renumbering changes which bike an existing save entry
    // applies to.
    for (size_t i = 0; i < listCar.size(); ++i) listCar[i].id = static_cast<int32_t>(i) + 1;
}
