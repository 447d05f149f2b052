/*
 * Picks the material paths a bike and its rider wear and loads the material behind such a path.
 * Equipped and Fake read the same tables but choose differently: the first goes through Chosen, by
 * id, the second through Drawn, at random. Both fill a BikeDressing part by part, and a part whose
 * table gives no entry keeps its empty path. The helpers return pointers into the tables, so an
 * entry is used at once and not kept.
 */
#include "game/bike/bike_dressing_rules.h"

#include <string_view>

#include "game/app/data/game_data.h"
#include "game/app/shared/helpers.h"

namespace {

// Goes by the entry's id, not its position in the list; with duplicate ids the first one wins.
template <class Entry>
const Entry* WithId(const std::vector<Entry>& list, int id) {
    for (const Entry& entry : list)
        if (entry.id == id) return &entry;
    return nullptr;
}

template <class Entry>
const Entry* Chosen(const std::vector<Entry>& list, bool owned, int id, const char* table,
                    std::vector<std::string>& faults) {
    // The id is not looked at for a bike that is not owned, so a bad id reports no fault there.
    if (!owned) return list.empty() ? nullptr : &list.front();
    const Entry* entry = WithId(list, id);
    // An empty table gives null without a fault, since there is no first entry to fall back on.
    if (entry || list.empty()) return entry;
    faults.push_back(std::string("the equipped ") + table + " id " + std::to_string(id) +
                     " is not in its table, wearing its first entry");
    return &list.front();
}

template <class Entry>
const Entry* Drawn(const std::vector<Entry>& list, engine::Random& random) {
    if (list.empty()) return nullptr;
    // Draws a position rather than an entry, so the result can point into the table itself. Three
    // entries give the positions 0, 1 and 2.
    std::vector<size_t> positions(list.size());
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    return &list[Helpers::PickRandom(positions, random)];
}

}  // namespace

BikeDressing BikeDressingRules::Equipped(const GameData& tables, const CarData& bike, bool onRace,
                                         std::vector<std::string>& faults) {
    // The equipped ids belong to the whole bike table, not to one bike, so the bikes the player
    // owns share them.
    const CarDatas& equipped = tables.carDatas;
    const bool owned = bike.isOwner;
    // Only the player's own equipment has race materials; a bike not bought wears garage ones.
    const bool race = owned && onRace;
    BikeDressing dressing;
    if (const auto* wheel =
            Chosen(tables.wheelDatas.listWheel, owned, equipped.currentWheelIndex, "wheel", faults))
        dressing.wheel = wheel->material;
    if (const auto* suit = Chosen(tables.clothesDatas.listClothes, owned,
                                  equipped.currentCothesIndex, "clothes", faults))
        dressing.suit = race ? suit->materialRace : suit->material;
    if (const auto* helmet = Chosen(tables.helmetDatas.listHelmet, owned,
                                    equipped.currentHelmetIndex, "helmet", faults))
        dressing.helmet = race ? helmet->materialRace : helmet->material;
    if (const auto* color = Chosen(tables.colorDatas.listColor, owned, equipped.currentColorIndex,
                                   "colour", faults))
        dressing.color = race ? color->materialRace : color->material;
    return dressing;
}

BikeDressing BikeDressingRules::Fake(const GameData& tables, engine::Random& random) {
    BikeDressing dressing;
    if (const auto* suit = Drawn(tables.clothesDatas.listClothes, random))
        dressing.suit = suit->material;
    if (const auto* helmet = Drawn(tables.helmetDatas.listHelmet, random))
        dressing.helmet = helmet->material;
    if (const auto* color = Drawn(tables.colorDatas.listColor, random))
        dressing.color = color->materialRace;
    return dressing;
}

engine::MaterialPtr BikeDressingRules::LoadMaterial(const std::string& tablePath) {
    if (tablePath.empty()) return nullptr;
    constexpr std::string_view kFolder = "Materials/";
    std::string_view name = tablePath;
    // Takes the folder off in whatever case it is written: "materials/Colors/Color01" becomes
    // "Colors/Color01". A path without the folder, or one that is nothing but the folder, goes to
    // the loader unchanged.
    if (name.size() > kFolder.size() &&
        Helpers::EqualsIgnoreCase(name.substr(0, kFolder.size()), kFolder))
        name.remove_prefix(kFolder.size());
    return engine::Materials::Load(name);
}
