#pragma once

#include <cstdint>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/nullable_string.h"
#include "game/app/data/remote_config.h"
#include "game/app/data/save_records.h"
#include "game/app/data/user_data.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"

// Root of the player's save file. Members in declaration order with the values of a new
// record; the first start adds its own values on top (see GameData).
struct PlayerModel {
    NullableString playerName;
    bool canShowRate = true;
    int32_t coinCurrency = 0;
    int32_t cashCurrency = 0;
    int32_t totalstar = 0;
    int32_t playerLevel = 1;
    int32_t currentCarIndex = 1;  // bike id, counted from 1
    bool chooseLang = false;
    bool chooseAge = false;
    int32_t dayLogin = 0;
    engine::DateTime lastLogin = engine::CurrentClock().UtcNow();
    bool canClaimDailyReward = true;
    engine::DateTime lastClaimFreeGold = engine::CurrentClock().UtcNow();
    int32_t freeSpin = 1;
    bool freeGold = true;
    int32_t freeGoldbyAds = 3;
    int32_t freeFlipImage = 1;
    bool firstOpen = true;
    RemoteConfig remoteConfig;
    bool organic = false;
    NullableString country;
    int32_t age = 0;
    ControlType controlType = ControlType::Button;
    NullableString plateNumberString;
    CarSaveDatas carDatas;
    std::vector<CarItemSaveData> wheelDatas;
    LevelSaveDatas levelSaveDatas;
    UserData userData;
    std::vector<CarItemSaveData> colorDatas;
    std::vector<CarItemSaveData> clothesDatas;
    std::vector<CarItemSaveData> helmetDatas;
    int32_t spinCount = 0;
    int32_t currentExp = 0;

    // Date-times compare by ticks and kind, as they are stored.
    bool operator==(const PlayerModel& other) const;
};
