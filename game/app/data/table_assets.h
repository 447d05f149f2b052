#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/data/car_data.h"
#include "game/app/data/event_level_data.h"
#include "game/app/data/flip_image_data.h"
#include "game/app/data/item_tables.h"
#include "game/app/data/level_data.h"
#include "game/app/data/reward_tables.h"

// The authored tables as they come from the content folder, under the data manager's names
// for them; it makes its runtime copies from these and never changes them.
struct TableAssets {
    LevelDatas levelDatasBase;
    EventLevelDatas eventELevelDatasBase;
    EventLevelDatas eventFLevelDatasBase;
    CarDatas carDatasBase;
    WheelDatas wheelDatasBase;
    ColorDatas _colorList;
    ClothesDatas _clothesList;
    HelmetDatas _helmetList;
    FlipImageDatas flipImageDatasBase;
    DailyRewardDatabase dailyRewardDataBase;
    GachaData gachaData;  // the lucky wheel's cells
    // Build number of the version label and the opponents' flag pictures.
    int32_t bundleVersion = 0;
    std::vector<std::string> aiFakeFlag;

    bool operator==(const TableAssets&) const = default;
};
