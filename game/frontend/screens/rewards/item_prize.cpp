#include "game/frontend/screens/rewards/item_prize.h"

#include <vector>

#include "game/app/data/game_data.h"

namespace {

template <class Item>
ItemPrize EquipOnly(std::vector<Item>& list, int id, int32_t& currentIndex) {
    Item* prize = nullptr;
    for (Item& item : list)
        if (item.id == id) {
            prize = &item;
            break;
        }
    if (!prize) return ItemPrize::Missing;
    if (prize->isOwner) return ItemPrize::AlreadyOwned;
    for (Item& item : list)
        if (item.statusItem == StatusItem::Equiped) item.statusItem = StatusItem::Owner;
    prize->isOwner = true;
    prize->statusItem = StatusItem::Equiped;
    currentIndex = id;
    return ItemPrize::Granted;
}

}  // namespace

ItemPrize GrantItemPrize(GameData& data, DailyRewardType kind, int id) {
    CarDatas& bikes = data.carDatas;
    switch (kind) {
        case DailyRewardType::NEWWHEEL:
            return EquipOnly(data.wheelDatas.listWheel, id, bikes.currentWheelIndex);
        case DailyRewardType::NEWhELMET:
            return EquipOnly(data.helmetDatas.listHelmet, id, bikes.currentHelmetIndex);
        case DailyRewardType::NEWCLOTHES:
            return EquipOnly(data.clothesDatas.listClothes, id, bikes.currentCothesIndex);
        case DailyRewardType::NEWBIKE:
            for (CarData& bike : bikes.listCar) {
                if (bike.id != id) continue;
                if (bike.isOwner) return ItemPrize::AlreadyOwned;
                bike.isOwner = true;
                if (data._player) data._player->currentCarIndex = id;
                return ItemPrize::Granted;
            }
            return ItemPrize::Missing;
        case DailyRewardType::COIN:
        case DailyRewardType::CASH:
            break;
    }
    return ItemPrize::Missing;
}
