/*
 * Lays out an advert configuration as plain nested records, from AdsConfig through its versions
 * and their mediations down to single units, with numbered enums for platform, format and
 * placement beside them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tolvane {

// Records of a remote advert configuration. Declared for that configuration; nothing in the game
// makes or reads them yet.

enum class AD_PLATFORM : int32_t { NONE = 0, android = 1, ios = 2 };

enum class AD_FORMAT : int32_t {
    None = 0,
    Interstitial = 1,
    Rewarded = 2,
    Banner = 3,
    AppOpen = 5,  // 4 is not used
    Native = 6
};

// Values 1 to 15 are base placements, and 101 to 130 give ten of them High, Medium and All
// variants in runs of three, so InterDefault has 101, 102 and 103. A variant can't be computed
// from its base number: NativeInter is 14 and NativeAge 15, yet the NativeAge run starts at 125
// and the NativeInter run at 128.
enum class AD_PLACEMENT : int32_t {
    None = 0,
    InterDefault = 1,
    RewardedDefault = 2,
    MrecDefault = 3,
    BannerDefault = 4,
    InterOpen = 5,
    MrecOpen = 6,
    AppOpenDefault = 7,
    NativeOpen = 8,
    NativeResult = 9,
    NativeDaily = 10,
    NativeLevel = 11,
    NativeIngame = 12,
    NativeDefault = 13,
    NativeInter = 14,
    NativeAge = 15,
    InterDefaultHigh = 101,
    InterDefaultMedium = 102,
    InterDefaultAll = 103,
    RewardedDefaultHigh = 104,
    RewardedDefaultMedium = 105,
    RewardedDefaultAll = 106,
    MrecDefaultHigh = 107,
    MrecDefaultMedium = 108,
    MrecDefaultAll = 109,
    BannerDefaultHigh = 110,
    BannerDefaultMedium = 111,
    BannerDefaultAll = 112,
    InterOpenHigh = 113,
    InterOpenMedium = 114,
    InterOpenAll = 115,
    MrecOpenHigh = 116,
    MrecOpenMedium = 117,
    MrecOpenAll = 118,
    AppOpenDefaultHigh = 119,
    AppOpenDefaultMedium = 120,
    AppOpenDefaultAll = 121,
    NativeOpenHigh = 122,
    NativeOpenMedium = 123,
    NativeOpenAll = 124,
    NativeAgeHigh = 125,
    NativeAgeMedium = 126,
    NativeAgeAll = 127,
    NativeInterHigh = 128,
    NativeInterMedium = 129,
    NativeInterAll = 130
};

// Placement and format are free text here, so the compiler does not check them against the enums
// above.
struct AdsUnit {
    std::string id;
    std::string name;
    std::string placement;
    std::string format;
};

struct AdsMediation {
    std::string code;
    std::string appCode;
    std::vector<AdsUnit> adUnits;
};

struct AdsData {
    std::string code;
    std::vector<AdsMediation> mediations;
};

struct AdsGameData {
    std::string platform;
    std::string packageId;
};

struct AdsConfig {
    std::string code;
    AdsGameData game;
    std::vector<AdsData> versions;
};

}  // namespace Tolvane
