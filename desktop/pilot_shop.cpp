/*
 * Makes at most one purchase per call: BuyOne tries an upgrade of the current bike and turns to
 * BuyBike only when Upgrade returns empty. Upgrades go through the handlers of the garage's panel,
 * bikes through ShopRules, and both report what was bought as text, with empty meaning nothing
 * was. Without a DataManager or a player, both public methods return empty.
 */
#include "desktop/pilot_shop.h"

#include "game/app/data/data_manager.h"
#include "game/app/data/shop_rules.h"
#include "game/frontend/screens/garage/car_manager.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/ui_garage.h"
#include "game/frontend/screens/garage/upgrade_manager.h"
#include "game/frontend/screens/ui_manager.h"

namespace {

// In the order of listUpgradeItem as the switch in Upgrade reads it: index 0 goes to OnSpeedClick,
// 3 to OnHandlingClick.
const char* const kStatNames[] = {"speed", "acceleration", "brake", "handling"};

// Any missing link from UI to garage to car list gives null, and Upgrade then buys nothing.
UpgradeManager* UpgradePanel() {
    UIManager* ui = UIManager::Instance();
    const auto found = ui ? ui->gameStatesUI.find(UIGameState::Garage)
                          : std::map<UIGameState, engine::WeakRef<PopupBase>>::const_iterator{};
    UIGarage* garage = ui && found != ui->gameStatesUI.end()
                           ? dynamic_cast<UIGarage*>(found->second.get())
                           : nullptr;
    CarManager* list = garage ? garage->carManager.get() : nullptr;
    return list ? list->upgradeManager.get() : nullptr;
}

std::string Upgrade(DataManager& data) {
    CarData* bike = data.currentCar();
    UpgradeManager* panel = UpgradePanel();
    // The click handlers take no bike, so the panel must already hold this one.
    if (!bike || !panel || panel->currentCar != bike || !bike->isOwner) return {};
    if (ShopRules::Balance(data, bike->upgradeType) < bike->itemsPrice.upgradePrice) return {};
    int stat = -1;
    // Finds the lowest level still below its maximum; the strict comparison keeps the first of
    // equals, so levels 2, 1, 1, 3 give index 1.
    for (int i = 0; i < static_cast<int>(bike->listUpgradeItem.size()) && i < 4; ++i) {
        const UpgradeItem& item = bike->listUpgradeItem[static_cast<size_t>(i)];
        if (item.level < item.maxLevel &&
            (stat < 0 || item.level < bike->listUpgradeItem[static_cast<size_t>(stat)].level))
            stat = i;
    }
    if (stat < 0) return {};
    const int before = bike->listUpgradeItem[static_cast<size_t>(stat)].level;
    // The row's select and the large button, as a tap on the row and then on the button.
    panel->ShowSelectedBtn(stat);
    switch (stat) {
        case 0:
            panel->OnSpeedClick();
            break;
        case 1:
            panel->OnAccelClick();
            break;
        case 2:
            panel->OnBrakeClick();
            break;
        default:
            panel->OnHandlingClick();
            break;
    }
    // The handlers' outcome is read from the level: unchanged means no purchase.
    const int after = bike->listUpgradeItem[static_cast<size_t>(stat)].level;
    if (after == before) return {};
    return std::string("upgrade ") + kStatNames[stat] + " of bike " + std::to_string(bike->id) +
           " to level " + std::to_string(after);
}

std::string BuyBike(DataManager& data) {
    CarData* cheapest = nullptr;
    for (CarData& bike : data.carDatas.listCar) {
        if (!ShopRules::ListedInShop(bike)) continue;
        if (bike.unLockType != UNLOCKTYPE::Coin && bike.unLockType != UNLOCKTYPE::Cash) continue;
        const CurrencyType currency =
            bike.unLockType == UNLOCKTYPE::Cash ? CurrencyType::Cash : CurrencyType::Coin;
        if (ShopRules::Balance(data, currency) < bike.unlockPrice) continue;
        // Equal prices keep the bike listed first.
        if (!cheapest || bike.unlockPrice < cheapest->unlockPrice) cheapest = &bike;
    }
    // The balance was checked in the loop, but the result of ShopRules::BuyBike decides.
    if (!cheapest || ShopRules::BuyBike(data, cheapest) != BuyResult::Bought) return {};
    // The garage and the money display are told only if present; the purchase stands without them.
    if (GarageController* garage = GarageController::Instance()) garage->OnSelectCar(cheapest);
    if (UIManager* ui = UIManager::Instance()) ui->UpdateMoney();
    return "bike " + std::to_string(cheapest->id) + " for " + std::to_string(cheapest->unlockPrice);
}

}  // namespace

std::string PilotShop::BuyOne() {
    DataManager* data = DataManager::Instance;
    if (!data || !data->_player) return {};
    if (std::string bought = Upgrade(*data); !bought.empty()) return bought;
    return BuyBike(*data);
}

std::string PilotShop::Balance() {
    const DataManager* data = DataManager::Instance;
    if (!data || !data->_player) return {};
    return "coins " + std::to_string(data->_player->coinCurrency) + " cash " +
           std::to_string(data->_player->cashCurrency);
}
