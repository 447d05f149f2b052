#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/data/item_data.h"

class GameData;

// The customise tabs, which are also the garage camera's poses; `Home` is no item kind.
enum class CustomizeType : int32_t { BodyColor = 0, Wheel = 1, Helmet = 2, Clothes = 3, Home = 4 };
inline constexpr CustomizeType kItemKinds[] = {CustomizeType::BodyColor, CustomizeType::Wheel,
                                               CustomizeType::Helmet, CustomizeType::Clothes};

// One entry of a customisation table, whatever its kind, with its garage material.
struct ItemEntry {
    ItemDataCarBase* item = nullptr;
    const std::string* material = nullptr;
};

// What the player wears: one item of each kind is worn by every bike alike, by the id the
// bike table keeps. After every rule here exactly that entry of its kind is `Equiped`, every
// other owned entry `Owner` and every entry not owned `Lock`. Purchases, advert unlocks,
// prizes and the customise screen all change ownership through these rules.
class ItemRules {
public:
    // The entries of a kind in table order; none for `Home`.
    static std::vector<ItemEntry> Entries(GameData& data, CustomizeType kind);
    // The entry with that id, or an empty entry.
    static ItemEntry Find(GameData& data, CustomizeType kind, int32_t id);
    // The id kept as worn; 0 for `Home`.
    static int32_t EquipedId(const GameData& data, CustomizeType kind);
    // The entry the model wears: the worn id's, or the table's first when the id matches no
    // entry (logged). Empty only for an empty table.
    static ItemEntry Worn(GameData& data, CustomizeType kind);

    // Wears an owned entry; false, and nothing changes, for one not owned or not listed.
    static bool Equip(GameData& data, CustomizeType kind, int32_t id);
    // An item won or bought: it becomes owned and, with `equip`, worn. False for an id not
    // listed. Nothing is saved: the caller saves with its payment or prize.
    static bool Grant(GameData& data, CustomizeType kind, int32_t id, bool equip);
    // Brings the statuses of a kind in line with the worn id; a worn id that matches no owned
    // entry falls back to the table's first entry (logged), which is then owned.
    static void Settle(GameData& data, CustomizeType kind);
    static void SettleAll(GameData& data);

private:
    static int32_t* EquipedIdSlot(GameData& data, CustomizeType kind);
};
