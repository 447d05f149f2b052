/*
 * Keeps ownership, the worn id and the statuses of the customisation items consistent with each
 * other. A kind is first mapped to its table and to its worn-id slot in the bike table, and the
 * other rules work on those two without caring which kind it is. Changes go to the ownership flag
 * or the slot first, and the statuses of the whole table are then derived again from both.
 */
#include "game/app/data/item_rules.h"

#include "game/app/data/game_data.h"
#include "platform/core/log.h"

namespace {

// The entries point into the table itself, so writing through `item` changes the game data. They
// stay valid only while the table's vector is neither resized nor destroyed.
template <class Entry>
std::vector<ItemEntry> View(std::vector<Entry>& list) {
    std::vector<ItemEntry> entries;
    entries.reserve(list.size());
    for (Entry& entry : list) entries.push_back({&entry, &entry.material});
    return entries;
}

const char* KindName(CustomizeType kind) {
    switch (kind) {
        case CustomizeType::BodyColor:
            return "colour";
        case CustomizeType::Wheel:
            return "wheel";
        case CustomizeType::Helmet:
            return "helmet";
        case CustomizeType::Clothes:
            return "clothes";
        case CustomizeType::Home:
            break;
    }
    return "home";
}

// The worn id is tested before ownership, so callers must make sure that the worn entry is owned.
// With id 2 worn and ids 1 and 2 owned, a table of three becomes Owner, Equiped, Lock.
void ApplyStatuses(std::vector<ItemEntry>& entries, int32_t worn) {
    for (ItemEntry& entry : entries) {
        ItemDataCarBase& item = *entry.item;
        if (item.id == worn)
            item.statusItem = StatusItem::Equiped;
        else
            item.statusItem = item.isOwner ? StatusItem::Owner : StatusItem::Lock;
    }
}

}  // namespace

std::vector<ItemEntry> ItemRules::Entries(GameData& data, CustomizeType kind) {
    switch (kind) {
        case CustomizeType::BodyColor:
            return View(data.colorDatas.listColor);
        case CustomizeType::Wheel:
            return View(data.wheelDatas.listWheel);
        case CustomizeType::Helmet:
            return View(data.helmetDatas.listHelmet);
        case CustomizeType::Clothes:
            return View(data.clothesDatas.listClothes);
        case CustomizeType::Home:
            break;
    }
    return {};
}

ItemEntry ItemRules::Find(GameData& data, CustomizeType kind, int32_t id) {
    for (const ItemEntry& entry : Entries(data, kind))
        if (entry.item->id == id) return entry;
    return {};
}

int32_t* ItemRules::EquipedIdSlot(GameData& data, CustomizeType kind) {
    CarDatas& bikes = data.carDatas;
    switch (kind) {
        case CustomizeType::BodyColor:
            return &bikes.currentColorIndex;
        case CustomizeType::Wheel:
            return &bikes.currentWheelIndex;
        case CustomizeType::Helmet:
            return &bikes.currentHelmetIndex;
        case CustomizeType::Clothes:
            return &bikes.currentCothesIndex;
        case CustomizeType::Home:
            break;
    }
    return nullptr;
}

// The cast only allows the slot lookup to be shared with the writing rules; the slot is just read
// here.
int32_t ItemRules::EquipedId(const GameData& data, CustomizeType kind) {
    const int32_t* slot = EquipedIdSlot(const_cast<GameData&>(data), kind);
    return slot ? *slot : 0;
}

// Unlike `Settle`, this looks for the id alone, ignores ownership and changes nothing in the data.
ItemEntry ItemRules::Worn(GameData& data, CustomizeType kind) {
    std::vector<ItemEntry> entries = Entries(data, kind);
    if (entries.empty()) return {};
    const int32_t id = EquipedId(data, kind);
    for (const ItemEntry& entry : entries)
        if (entry.item->id == id) return entry;
    engine::Log::Warning(std::string("[ItemRules] worn ") + KindName(kind) + " id " +
                         std::to_string(id) + " is not in its table, using the first entry");
    return entries.front();
}

bool ItemRules::Equip(GameData& data, CustomizeType kind, int32_t id) {
    const ItemEntry entry = Find(data, kind, id);
    // This check also protects the slot write below: `Home` has no entries, so `Find` returns an
    // empty entry and the null slot is never dereferenced.
    if (!entry.item || !entry.item->isOwner) return false;
    *EquipedIdSlot(data, kind) = id;
    // The whole table is updated, not just the new entry, because the item worn before has to drop
    // back to `Owner`.
    std::vector<ItemEntry> entries = Entries(data, kind);
    ApplyStatuses(entries, id);
    return true;
}

bool ItemRules::Grant(GameData& data, CustomizeType kind, int32_t id, bool equip) {
    const ItemEntry entry = Find(data, kind, id);
    if (!entry.item) return false;
    // Ownership must be set before `Equip`, which refuses an entry that is not owned.
    entry.item->isOwner = true;
    if (equip) return Equip(data, kind, id);
    // Without wearing the item, settling still has to run so that the new entry's status moves
    // from `Lock` to `Owner`.
    Settle(data, kind);
    return true;
}

void ItemRules::Settle(GameData& data, CustomizeType kind) {
    int32_t* slot = EquipedIdSlot(data, kind);
    std::vector<ItemEntry> entries = Entries(data, kind);
    if (!slot || entries.empty()) return;
    const ItemEntry worn = Find(data, kind, *slot);
    // A worn id of 9 in a table with ids 1 to 5 ends here, and so does a listed id that is not
    // owned. Both cases give the player the first entry and put its id in the slot.
    if (!worn.item || !worn.item->isOwner) {
        ItemDataCarBase& first = *entries.front().item;
        engine::Log::Warning(std::string("[ItemRules] worn ") + KindName(kind) + " id " +
                             std::to_string(*slot) +
                             " is no owned entry of its table, wearing the first entry");
        // The first entry of every table is the starter item.
        first.isOwner = true;
        *slot = first.id;
    }
    // Runs even when the worn id was fine, which repairs statuses that no longer match ownership,
    // for example after an unlock that set only the flags.
    ApplyStatuses(entries, *slot);
}

void ItemRules::SettleAll(GameData& data) {
    for (CustomizeType kind : kItemKinds) Settle(data, kind);
}
