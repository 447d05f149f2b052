#pragma once

#include "game/app/data/game_data.h"
#include "game/app/data/table_loader.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "tests/game/app/data/test_folders.h"

// The authored item and bike tables in a GameData of their own, as the data manager holds
// them after a first start: every item's equipped id 1 and only bike 1 owned.
struct DressingTables {
    DressingTables() {
        const TableAssets assets = LoadTableAssets().tables;
        data.carDatas = assets.carDatasBase;
        data.wheelDatas = assets.wheelDatasBase;
        data.colorDatas = assets._colorList;
        data.clothesDatas = assets._clothesList;
        data.helmetDatas = assets._helmetList;
        CarDatas& bikes = data.carDatas;
        bikes.currentWheelIndex = bikes.currentHelmetIndex = bikes.currentCothesIndex =
            bikes.currentColorIndex = 1;
    }

    testing_support::TempDataFolder folder;
    testing_support::MemoryRecordStore store;
    engine::ManualClock clock{engine::DateTime(2024, 6, 9, 10, 0, 0, engine::DateTimeKind::Utc)};
    engine::Random random{11};
    engine::Preferences preferences{folder.path() / "preferences.json"};
    GameData data{store, clock, random, preferences};
};
