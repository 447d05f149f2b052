/*
 * Turns the advert enums into text by using a value's number as an index into a table of names.
 * Each NameOf overload holds its own constexpr table and hands it to Pick, which does the range
 * check, so the overloads differ only in their table. The tables depend on the enumerators in
 * ad_types.h: position i must hold the name of value i.
 */
#include "game/frontend/kit/ad_types.h"

#include <array>
#include <string_view>

namespace Tolvane {

namespace {

// N is deduced from the table, so the bound follows the table's length. A value outside it,
// negative ones included, comes back as decimal digits instead of reading past the array: with the
// three InterName entries, 2 gives "Inter_Default" and 3 gives "3".
template <size_t N>
std::string Pick(const std::array<std::string_view, N>& names, int32_t value) {
    return value >= 0 && static_cast<size_t>(value) < N ? std::string(names[value])
                                                        : std::to_string(value);
}

}  // namespace

std::string NameOf(ADTYPE value) {
    // std::array accepts fewer names than its size and fills the rest with empty views. Raising 29
    // without adding a name would therefore return an empty string for the new value, not its
    // number.
    static constexpr std::array<std::string_view, 29> names = {
        "NONE",         "SPIN",           "FREE_COIN",        "SKIP_LEVEL",
        "REVIVE",       "CLAIM_X3",       "UNLOCK_MODE",      "CLAIM_CAR",
        "COMPLETE_X3",  "TIME_UP",        "BUY_CAR",          "BUY_CHAR",
        "BUY_HELMET",   "BUY_WHEEL",      "LUCKY_BOX",        "CLAIM_CHAR",
        "CLAIM_HELMET", "CLAIM_WHEEL",    "SPIN_CAR",         "SPIN_CHAR",
        "SPIN_HELMET",  "CLAIM_DISCOUNT", "REMOVE_ADS",       "TICKET_EVENT",
        "FLIP_IMAGE",   "DAILY_REWARD",   "BUY_CAR_COMPLETE", "FREE_GOLD_HOME",
        "BUY_ITEM"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string NameOf(InterName value) {
    static constexpr std::array<std::string_view, 3> names = {"None", "Inter_Open",
                                                              "Inter_Default"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string NameOf(RewardName value) {
    static constexpr std::array<std::string_view, 2> names = {"None", "Reward_Default"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string NameOf(MrecName value) {
    static constexpr std::array<std::string_view, 8> names = {
        "None",         "Mrec_Open",  "Mrec_Start_Level", "Mrec_End_Level",
        "Mrec_Default", "Mrec_Daily", "Mrec_Spin",        "Mrec_Exit"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string NameOf(NativeName value) {
    static constexpr std::array<std::string_view, 11> names = {"None",
                                                               "Native_Language",
                                                               "Native_Age",
                                                               "Native_Banner",
                                                               "Native_Daily",
                                                               "Native_Level",
                                                               "Native_Inter",
                                                               "Native_Default",
                                                               "Native_Start_Level",
                                                               "Native_End_Level",
                                                               "Native_Exit"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string NameOf(RectanglePosition value) {
    static constexpr std::array<std::string_view, 10> names = {
        "None",   "Center",  "Left",     "Right",      "Top",
        "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    return Pick(names, static_cast<int32_t>(value));
}

}  // namespace Tolvane
