#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/car_data.h"
#include "game/app/event_level_data.h"
#include "game/app/flip_image_data.h"
#include "game/app/item_tables.h"
#include "game/app/level_data.h"

// The authored tables as they come from the content folder; the data manager makes its
// runtime copies from these and never changes them.
struct TableAssets {
    LevelDatas levelDatas;
    EventLevelDatas eventELevelDatas;
    EventLevelDatas eventFLevelDatas;
    CarDatas carDatas;
    WheelDatas wheelDatas;
    ColorDatas colorDatas;
    ClothesDatas clothesDatas;
    HelmetDatas helmetDatas;
    FlipImageDatas flipImageDatas;
    // Build number of the version label and the opponents' flag pictures.
    int32_t bundleVersion = 0;
    std::vector<std::string> aiFakeFlag;

    bool operator==(const TableAssets&) const = default;
};
