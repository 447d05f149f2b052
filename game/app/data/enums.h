/*
 * Gives the stored enumerations fixed numbers and a compile-time table of their names. The macro
 * specialises EnumInfo once per enumeration, and the templates at the end use those tables to turn
 * values into names, names into values and tables into lists or counts. Since both numbers and
 * names are stored words, changing either one breaks data already written; a new value needs its
 * own number and an entry in its table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Enumerations of the tables and save records, with the values they are stored as. Value
// names are stored words: spellings such as `Equiped`, `Claimped` and `Happenning` are kept.

enum class MODETYPE : int32_t { Easy = 0, Normal = 1, Hard = 2, Challenge = 3 };
// Same numbers as MODETYPE but a separate type, so converting between the two takes an explicit
// cast.
enum class LevelDifficulty : int32_t { Easy = 0, Normal = 1, Hard = 2, Challenge = 3 };
enum class EventsType : int32_t { None = 0, EventE = 1, EventF = 2 };
// No value has the number 4. The later ones keep 5 and 6, since closing the gap would change what
// stored numbers mean.
enum class UNLOCKTYPE : int32_t {
    Coin = 0,
    Cash = 1,
    DailyReward = 2,
    Ads = 3,
    EventE = 5,
    Free = 6
};
enum class CurrencyType : int32_t { Coin = 0, Cash = 1 };
enum class StatusItem : int32_t { Lock = 0, Owner = 1, Equiped = 2 };
enum class ControlType : int32_t { Button = 0, Tilt = 1, TiltAutoGas = 2 };
enum class TutorialID : int32_t {
    None = 0,
    Upgrade = 1,
    Nitro = 2,
    TouchDrive = 3,
    Helmet = 4,
    FreeGold = 5,
    BuyMoto = 6
};
// The number is one less than the digit in the name: map1 is 0 and map7 is 6.
enum class MapIndex : int32_t {
    map1 = 0,
    map2 = 1,
    map3 = 2,
    map4 = 3,
    map5 = 4,
    map6 = 5,
    map7 = 6
};
enum class EventRewardType : int32_t { GOLD = 0, CASH = 1, ITEM = 2, SPECIAL = 3, GOLDCASH = 4 };
enum class StatusEvent : int32_t { Normal = 0, Complete = 1, Claimped = 2 };
enum class EventStatus : int32_t { Coming = 0, Happenning = 1, Ended = 2 };
// Cash comes before gold here, while CurrencyType, EventRewardType and GachaType put coin or gold
// first, so a number must not be carried from one enumeration to another.
enum class FlipDataType : int32_t { CASH = 0, GOLD = 1, BOX = 2 };
enum class DailyRewardType : int32_t {
    COIN = 0,
    CASH = 1,
    NEWWHEEL = 2,
    NEWBIKE = 3,
    NEWhELMET = 4,  // spelling kept (GLOSSARY)
    NEWCLOTHES = 5
};
// LOCK is 2 here, whereas Lock in StatusItem is 0.
enum class ClampType : int32_t { CANCLAMP = 0, CLAMPED = 1, LOCK = 2 };
enum class GachaType : int32_t { GOLD = 0, CASH = 1, SPIN = 2 };

// Type name and value names of each enumeration: the type name goes into the save files, the
// value names are preference keys, scene-name stems and the words of the content files.
template <class E>
struct EnumInfo;

// #TYPE turns the enumeration's own identifier into typeName, so renaming the type also changes
// the word that goes into the save files. The pairs are variadic because their braces do not
// shield commas from the preprocessor, and to_array takes the array's length from them.
#define MC_ENUM_INFO(TYPE, ...)                                              \
    template <>                                                              \
    struct EnumInfo<TYPE> {                                                  \
        static constexpr std::string_view typeName = #TYPE;                  \
        static constexpr auto values =                                       \
            std::to_array<std::pair<TYPE, std::string_view>>({__VA_ARGS__}); \
    };

// The compiler does not compare these lists with the enumerations. A value left out still
// compiles, but EnumName then prints its number, ParseEnumName does not know its word and
// EnumCount comes out one short.
MC_ENUM_INFO(MODETYPE, {MODETYPE::Easy, "Easy"}, {MODETYPE::Normal, "Normal"},
             {MODETYPE::Hard, "Hard"}, {MODETYPE::Challenge, "Challenge"})
MC_ENUM_INFO(LevelDifficulty, {LevelDifficulty::Easy, "Easy"}, {LevelDifficulty::Normal, "Normal"},
             {LevelDifficulty::Hard, "Hard"}, {LevelDifficulty::Challenge, "Challenge"})
MC_ENUM_INFO(EventsType, {EventsType::None, "None"}, {EventsType::EventE, "EventE"},
             {EventsType::EventF, "EventF"})
MC_ENUM_INFO(UNLOCKTYPE, {UNLOCKTYPE::Coin, "Coin"}, {UNLOCKTYPE::Cash, "Cash"},
             {UNLOCKTYPE::DailyReward, "DailyReward"}, {UNLOCKTYPE::Ads, "Ads"},
             {UNLOCKTYPE::EventE, "EventE"}, {UNLOCKTYPE::Free, "Free"})
MC_ENUM_INFO(CurrencyType, {CurrencyType::Coin, "Coin"}, {CurrencyType::Cash, "Cash"})
MC_ENUM_INFO(StatusItem, {StatusItem::Lock, "Lock"}, {StatusItem::Owner, "Owner"},
             {StatusItem::Equiped, "Equiped"})
MC_ENUM_INFO(ControlType, {ControlType::Button, "Button"}, {ControlType::Tilt, "Tilt"},
             {ControlType::TiltAutoGas, "TiltAutoGas"})
MC_ENUM_INFO(TutorialID, {TutorialID::None, "None"}, {TutorialID::Upgrade, "Upgrade"},
             {TutorialID::Nitro, "Nitro"}, {TutorialID::TouchDrive, "TouchDrive"},
             {TutorialID::Helmet, "Helmet"}, {TutorialID::FreeGold, "FreeGold"},
             {TutorialID::BuyMoto, "BuyMoto"})
MC_ENUM_INFO(MapIndex, {MapIndex::map1, "map1"}, {MapIndex::map2, "map2"}, {MapIndex::map3, "map3"},
             {MapIndex::map4, "map4"}, {MapIndex::map5, "map5"}, {MapIndex::map6, "map6"},
             {MapIndex::map7, "map7"})
MC_ENUM_INFO(EventRewardType, {EventRewardType::GOLD, "GOLD"}, {EventRewardType::CASH, "CASH"},
             {EventRewardType::ITEM, "ITEM"}, {EventRewardType::SPECIAL, "SPECIAL"},
             {EventRewardType::GOLDCASH, "GOLDCASH"})
MC_ENUM_INFO(StatusEvent, {StatusEvent::Normal, "Normal"}, {StatusEvent::Complete, "Complete"},
             {StatusEvent::Claimped, "Claimped"})
MC_ENUM_INFO(EventStatus, {EventStatus::Coming, "Coming"}, {EventStatus::Happenning, "Happenning"},
             {EventStatus::Ended, "Ended"})
MC_ENUM_INFO(FlipDataType, {FlipDataType::CASH, "CASH"}, {FlipDataType::GOLD, "GOLD"},
             {FlipDataType::BOX, "BOX"})
MC_ENUM_INFO(DailyRewardType, {DailyRewardType::COIN, "COIN"}, {DailyRewardType::CASH, "CASH"},
             {DailyRewardType::NEWWHEEL, "NEWWHEEL"}, {DailyRewardType::NEWBIKE, "NEWBIKE"},
             {DailyRewardType::NEWhELMET, "NEWhELMET"}, {DailyRewardType::NEWCLOTHES, "NEWCLOTHES"})
MC_ENUM_INFO(ClampType, {ClampType::CANCLAMP, "CANCLAMP"}, {ClampType::CLAMPED, "CLAMPED"},
             {ClampType::LOCK, "LOCK"})
MC_ENUM_INFO(GachaType, {GachaType::GOLD, "GOLD"}, {GachaType::CASH, "CASH"},
             {GachaType::SPIN, "SPIN"})

#undef MC_ENUM_INFO

template <class E>
concept KnownEnum = requires {
    EnumInfo<E>::typeName;
};

// KnownEnum admits only types with an EnumInfo specialisation; the primary template is merely
// declared, so any other type is rejected at compile time.
template <KnownEnum E>
constexpr int32_t EnumNumber(E value) {
    return static_cast<int32_t>(value);
}

// The value's name; a value without one (read from a file) prints as its number, as the
// runtime's enum formatting does.
template <KnownEnum E>
std::string EnumName(E value) {
    // A linear search, which suits tables of at most seven entries. UNLOCKTYPE::Free gives "Free",
    // while a stored 4 matches no entry and gives "4".
    for (const auto& [entry, name] : EnumInfo<E>::values)
        if (entry == value) return std::string(name);
    return std::to_string(EnumNumber(value));
}

// The match is exact, including case and odd spellings: for StatusItem, "Equiped" is found but
// "Equipped" and "equiped" give nullopt. Numbers are not read either, so the "4" that EnumName
// prints for an unnamed value does not parse back.
template <KnownEnum E>
std::optional<E> ParseEnumName(std::string_view name) {
    for (const auto& [entry, entryName] : EnumInfo<E>::values)
        if (entryName == name) return entry;
    return std::nullopt;
}

// "Coin, Cash, ..." for error messages.
template <KnownEnum E>
std::string EnumNameList() {
    std::string list;
    for (const auto& [entry, name] : EnumInfo<E>::values) {
        // The separator goes in front of each name but the first, so CurrencyType gives "Coin,
        // Cash" with nothing trailing.
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// Number of declared values, for loops over every value from 0 up.
template <KnownEnum E>
constexpr int32_t EnumCount() {
    // This is the length of the name table and not the highest number plus one; MapIndex gives 7,
    // for the numbers 0 to 6.
    return static_cast<int32_t>(EnumInfo<E>::values.size());
}
