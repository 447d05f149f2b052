/*
 * Implements the four customisation tables on top of shared templates, so colours, helmets,
 * clothes and wheels follow the same rules. Player progress leaves a table as a list of save
 * records and comes back by matching ids, while names, prices and resource paths stay with the
 * table. Numbering assigns the ids on which that matching depends.
 */
#include "game/app/data/item_tables.h"

#include <algorithm>
#include <string_view>

namespace {

template <class Entry>
void UnlockEvery(std::vector<Entry>& list) {
    for (auto& entry : list) entry.UnlockAll();
}

// The saved list drives the merge: a table entry without a saved record keeps its current values,
// and when an id is saved twice the later record wins. Statuses are copied as saved and are not
// checked against ownership or the worn id.
template <class Entry>
void MergeSaved(std::vector<Entry>& list, const std::vector<CarItemSaveData>& save) {
    for (const auto& saved : save) {
        auto entry = std::find_if(list.begin(), list.end(),
                                  [&](const Entry& item) { return item.id == saved.id; });
        if (entry == list.end()) continue;
        entry->isOwner = saved.isOwner;
        entry->adsCount = saved.adsCount;
        entry->statusItem = saved.statusItem;
    }
}

// Only the id and the three fields that `MergeSaved` restores are recorded. A progress field added
// to one of the two templates has to be added to the other as well.
template <class Entry>
std::vector<CarItemSaveData> Snapshot(const std::vector<Entry>& list) {
    std::vector<CarItemSaveData> save;
    for (const auto& entry : list) {
        CarItemSaveData saved;
        saved.id = entry.id;
        saved.isOwner = entry.isOwner;
        saved.adsCount = entry.adsCount;
        saved.statusItem = entry.statusItem;
        save.push_back(saved);
    }
    return save;
}

// Names and ids follow the position, so the first colour becomes `Color1` with id 1. Reordering a
// table and numbering it again therefore attaches existing saved records to different items.
// Advert counts are reset, but ownership and statuses are left alone.
template <class Entry>
void NumberEntries(std::vector<Entry>& list, std::string_view namePrefix) {
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t id = static_cast<int32_t>(i) + 1;
        list[i].name = std::string(namePrefix) + std::to_string(id);
        list[i].id = id;
        list[i].adsCount = 0;
    }
}

}  // namespace

void ColorDatas::UnlockAll() {
    UnlockEvery(listColor);
}
void ColorDatas::UpdateFromSaveData(const std::vector<CarItemSaveData>& save) {
    MergeSaved(listColor, save);
}
std::vector<CarItemSaveData> ColorDatas::saveDataList() const {
    return Snapshot(listColor);
}
void ColorDatas::ForceData() {
    NumberEntries(listColor, "Color");
}

void HelmetDatas::UnlockAll() {
    UnlockEvery(listHelmet);
}
void HelmetDatas::UpdateFromSaveData(const std::vector<CarItemSaveData>& save) {
    MergeSaved(listHelmet, save);
}
std::vector<CarItemSaveData> HelmetDatas::saveDataList() const {
    return Snapshot(listHelmet);
}
void HelmetDatas::ForceData() {
    NumberEntries(listHelmet, "Helmet");
}

void ClothesDatas::UnlockAll() {
    UnlockEvery(listClothes);
}
void ClothesDatas::UpdateFromSaveData(const std::vector<CarItemSaveData>& save) {
    MergeSaved(listClothes, save);
}
std::vector<CarItemSaveData> ClothesDatas::saveDataList() const {
    return Snapshot(listClothes);
}
void ClothesDatas::ForceData() {
    NumberEntries(listClothes, "Clothes");
}

void WheelDatas::UnlockAll() {
    UnlockEvery(listWheel);
}
void WheelDatas::UpdateFromSaveData(const std::vector<CarItemSaveData>& save) {
    MergeSaved(listWheel, save);
}
std::vector<CarItemSaveData> WheelDatas::saveDataList() const {
    return Snapshot(listWheel);
}
void WheelDatas::ForceData() {
    NumberEntries(listWheel, "Wheel");
}
