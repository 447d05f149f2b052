#pragma once

#include <cstdint>
#include <string>

#include "game/app/data/enums.h"

// Bases of the table entries. Pictures, materials and object templates are resource paths.

struct ItemDataBase {
    std::string name;
    int32_t id = 0;  // 1-based position in its list
    bool isOwner = false;
    std::string itemThumb;

    bool operator==(const ItemDataBase&) const = default;
};

struct DataCarBase : ItemDataBase {
    UNLOCKTYPE unLockType = UNLOCKTYPE::Cash;
    int32_t unlockPrice = 0;  // price, calendar day or adverts needed, by unlock type
    int32_t adsCount = 0;     // adverts watched towards an advert unlock
    int32_t priceAds = 0;     // adverts needed in the post-race buy-bike offer

    bool operator==(const DataCarBase&) const = default;
};

struct ItemDataCarBase : DataCarBase {
    StatusItem statusItem = StatusItem::Lock;

    bool operator==(const ItemDataCarBase&) const = default;
};
