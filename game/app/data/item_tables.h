/*
 * Defines the customisation item types and the tables that hold them, each item adding its
 * material paths to the shared ownership, price and status fields. The item types are separate but
 * offer the same member names, because the templates that unlock, number, save and list entries
 * reach those members by name.
 */
#pragma once

#include <string>
#include <vector>

#include "game/app/data/item_data.h"
#include "game/app/data/save_records.h"

// Customisation items (body colours, helmets, clothes, wheels) and their tables.

struct ColorData : ItemDataCarBase {
    // The item rules take the address of this member for each kind, so every item type needs a
    // string called `material`.
    std::string material;
    std::string materialRace;

    void UnlockAll() { isOwner = true; }
    // The defaulted comparison includes the inherited fields, so two entries that differ only in
    // ownership, advert count or status are unequal.
    bool operator==(const ColorData&) const = default;
};

struct HelmetData : ItemDataCarBase {
    std::string material;
    std::string materialRace;

    void UnlockAll() { isOwner = true; }
    bool operator==(const HelmetData&) const = default;
};

struct ClothesData : ItemDataCarBase {
    std::string material;
    std::string materialRace;

    void UnlockAll() { isOwner = true; }
    bool operator==(const ClothesData&) const = default;
};

struct WheelData : ItemDataCarBase {
    std::string material;

    void UnlockAll() { isOwner = true; }
    bool operator==(const WheelData&) const = default;
};

// Each table: UnlockAll owns every entry (statuses stay), UpdateFromSaveData takes ownership,
// advert count and status by id (unknown ids skipped), saveDataList snapshots every entry,
// ForceData (authoring) names and numbers the entries.

struct ColorDatas {
    // Order matters: numbering derives ids from positions, and the first entry is the one worn
    // when the worn id cannot be used.
    std::vector<ColorData> listColor;

    void UnlockAll();
    void UpdateFromSaveData(const std::vector<CarItemSaveData>& save);
    std::vector<CarItemSaveData> saveDataList() const;
    void ForceData();
    bool operator==(const ColorDatas&) const = default;
};

struct HelmetDatas {
    std::vector<HelmetData> listHelmet;

    void UnlockAll();
    void UpdateFromSaveData(const std::vector<CarItemSaveData>& save);
    std::vector<CarItemSaveData> saveDataList() const;
    void ForceData();
    bool operator==(const HelmetDatas&) const = default;
};

struct ClothesDatas {
    std::vector<ClothesData> listClothes;

    void UnlockAll();
    void UpdateFromSaveData(const std::vector<CarItemSaveData>& save);
    std::vector<CarItemSaveData> saveDataList() const;
    void ForceData();
    bool operator==(const ClothesDatas&) const = default;
};

struct WheelDatas {
    std::vector<WheelData> listWheel;

    void UnlockAll();
    void UpdateFromSaveData(const std::vector<CarItemSaveData>& save);
    std::vector<CarItemSaveData> saveDataList() const;
    void ForceData();
    bool operator==(const WheelDatas&) const = default;
};
