/*
 * Hands out one prize that is not money by marking it owned and putting it in use. Bikes are
 * handled here on the car list, while wheels, helmets and clothes go through the item rules. An
 * unknown id and an item already owned give different results, and neither is granted.
 */
#include "game/frontend/screens/rewards/item_prize.h"

#include "game/app/data/game_data.h"
#include "game/app/data/item_rules.h"

namespace {

ItemPrize Wear(GameData& data, CustomizeType kind, int id) {
    const ItemEntry entry = ItemRules::Find(data, kind, id);
    if (!entry.item) return ItemPrize::Missing;
    if (entry.item->isOwner) return ItemPrize::AlreadyOwned;
    ItemRules::Grant(data, kind, id, true);
    return ItemPrize::Granted;
}

}  // namespace

ItemPrize GrantItemPrize(GameData& data, DailyRewardType kind, int id) {
    switch (kind) {
        case DailyRewardType::NEWWHEEL:
            return Wear(data, CustomizeType::Wheel, id);
        case DailyRewardType::NEWhELMET:
            return Wear(data, CustomizeType::Helmet, id);
        case DailyRewardType::NEWCLOTHES:
            return Wear(data, CustomizeType::Clothes, id);
        case DailyRewardType::NEWBIKE:
            for (CarData& bike : data.carDatas.listCar) {
                if (bike.id != id) continue;
                // An owned bike is not made current, so the player's own choice stays.
                if (bike.isOwner) return ItemPrize::AlreadyOwned;
                bike.isOwner = true;
                if (data._player) data._player->currentCarIndex = id;
                return ItemPrize::Granted;
            }
            return ItemPrize::Missing;
        // Money is not an item, so it ends as Missing.
        case DailyRewardType::COIN:
        case DailyRewardType::CASH:
            break;
    }
    return ItemPrize::Missing;
}
