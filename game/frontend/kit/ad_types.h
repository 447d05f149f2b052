/*
 * Defines int32_t enums for adverts, their slots and their screen positions, with NameOf overloads
 * for six of them. The numbers are explicit and run from 0 without gaps, because the name tables
 * in ad_types.cpp use them as indices. AD_MEDIATION and NativeUIName have no overload, so passing
 * either to NameOf does not compile.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tolvane {

// Reason of a rewarded advert; its name is the advert's placement text.
enum class ADTYPE : int32_t {
    NONE = 0,
    SPIN = 1,
    FREE_COIN = 2,
    SKIP_LEVEL = 3,
    REVIVE = 4,
    CLAIM_X3 = 5,
    UNLOCK_MODE = 6,
    CLAIM_CAR = 7,
    COMPLETE_X3 = 8,
    TIME_UP = 9,
    BUY_CAR = 10,
    BUY_CHAR = 11,
    BUY_HELMET = 12,
    BUY_WHEEL = 13,
    LUCKY_BOX = 14,
    CLAIM_CHAR = 15,
    CLAIM_HELMET = 16,
    CLAIM_WHEEL = 17,
    SPIN_CAR = 18,
    SPIN_CHAR = 19,
    SPIN_HELMET = 20,
    CLAIM_DISCOUNT = 21,
    REMOVE_ADS = 22,
    TICKET_EVENT = 23,
    FLIP_IMAGE = 24,
    DAILY_REWARD = 25,
    BUY_CAR_COMPLETE = 26,
    FREE_GOLD_HOME = 27,
    // The last value is one less than the length of its name table, 28 against 29 entries. A new
    // value needs a new name at the same position, otherwise NameOf returns its digits.
    BUY_ITEM = 28
};

enum class AD_MEDIATION : int32_t { NONE = 0, MAX = 1, IRON = 2, ADMOB = 3 };
enum class InterName : int32_t { None = 0, Inter_Open = 1, Inter_Default = 2 };
enum class RewardName : int32_t { None = 0, Reward_Default = 1 };
enum class MrecName : int32_t {
    None = 0,
    Mrec_Open = 1,
    Mrec_Start_Level = 2,
    Mrec_End_Level = 3,
    Mrec_Default = 4,
    Mrec_Daily = 5,
    Mrec_Spin = 6,
    Mrec_Exit = 7
};
enum class NativeName : int32_t {
    None = 0,
    Native_Language = 1,
    Native_Age = 2,
    Native_Banner = 3,
    Native_Daily = 4,
    Native_Level = 5,
    Native_Inter = 6,
    Native_Default = 7,
    Native_Start_Level = 8,
    Native_End_Level = 9,
    Native_Exit = 10
};
enum class RectanglePosition : int32_t {
    None = 0,
    Center = 1,
    Left = 2,
    Right = 3,
    Top = 4,
    Bottom = 5,
    TopLeft = 6,
    TopRight = 7,
    BottomLeft = 8,
    BottomRight = 9
};
// These numbers do not match NativeName: Native_Banner is 1 here and 3 there, so a cast between
// the two picks another entry.
enum class NativeUIName : int32_t { Default = 0, Native_Banner = 1, Native_Inter = 2 };

// The value names, as the placement texts and log lines spell them.
std::string NameOf(ADTYPE value);
std::string NameOf(InterName value);
std::string NameOf(RewardName value);
std::string NameOf(MrecName value);
std::string NameOf(NativeName value);
std::string NameOf(RectanglePosition value);

}  // namespace Tolvane
