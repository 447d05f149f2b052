/*
 * Fills the garage's bike list and keeps one owned bike selected. InitCarList must run first,
 * since it creates the cells that FillData later refreshes and shows or hides. FillData then
 * selects the player's saved bike, and both that and a tapped cell go through OnCarChange, which
 * updates the upgrade panel, the stand and the saved choice together.
 */
#include "game/frontend/screens/garage/car_manager.h"

#include "game/app/data/game_data.h"
#include "game/app/data/shop_rules.h"
#include "game/app/shared/helpers.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/garage_rules.h"
#include "game/frontend/screens/garage/upgrade_manager.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void CarManager::InitCarList(GameData* data, UIManager* manager, UIGarage* garage) {
    dataManager = data;
    uiManager = manager;
    uiGarage = garage;
    if (upgradeManager) upgradeManager->OnInit(data, manager, garage);
    // Clearing the selection lets the next OnCarChange run in full instead of stopping at its
    // same-bike check.
    currentCar = nullptr;
    listUISelectCar.clear();
    if (!data || !Item || !Content) return;
    int owned = 0;
    for (CarData& bike : data->carDatas.listCar) {
        engine::GameObject& object = engine::Instantiate(Item, Content.get());
        UISelectCar* cell = object.GetComponent<UISelectCar>();
        if (!cell) continue;
        cell->SetData(&bike, this);
        cell->DeActive();
        listUISelectCar.emplace_back(cell);
        if (bike.isOwner) ++owned;
    }
    // The total is the whole table, including bikes that FillData may hide.
    if (txtCountBike)
        txtCountBike->SetText(
            GarageRules::OwnedCounter(owned, static_cast<int>(data->carDatas.listCar.size())));
}

void CarManager::FillData() {
    for (const auto& cell : listUISelectCar) {
        if (!cell || !cell->carData) continue;
        const bool shown = ShopRules::ShownInGarage(*cell->carData);
        if (shown) cell->UpdateUnlockStatus(cell->carData->isOwner);
        cell->gameObject().SetActive(shown);
    }
    OnSelectLastCar();
}

void CarManager::OnSelectLastCar() {
    UISelectCar* found = nullptr;
    if (dataManager && dataManager->_player)
        for (const auto& cell : listUISelectCar)
            if (cell && cell->carData &&
                cell->carData->id == dataManager->_player->currentCarIndex) {
                found = cell.get();
                break;
            }
    OnCarChange(found);
}

void CarManager::OnCarChange(UISelectCar* cell) {
    // No cell means the saved bike was not found; the first owned bike in list order is used
    // instead, and its id then replaces the saved one.
    if (!cell)
        for (const auto& candidate : listUISelectCar)
            if (candidate && candidate->carData && candidate->carData->isOwner) {
                cell = candidate.get();
                break;
            }
    if (!cell || !cell->carData) return;
    CarData* bike = cell->carData;
    if (!bike->isOwner) {
        if (!uiManager) return;
        // The id is copied for the callback, which therefore does not depend on this cell or bike
        // when it runs.
        const int id = bike->id;
        uiManager->showCarShop();
        uiManager->SetUIActive(UIGameState::Shop,
                               [manager = uiManager, id] { manager->SelectCarFromGarage(id); });
        return;
    }
    // Choosing the current bike again changes nothing and avoids another save.
    if (currentCar && currentCar->carData && currentCar->carData->id == bike->id) return;
    if (currentCar) currentCar->DeActive();
    if (upgradeManager) upgradeManager->OnSelectCar(bike);
    currentCar = cell;
    cell->Active();
    if (GarageController* garage = GarageController::Instance()) garage->OnSelectCar(bike);
    if (dataManager && dataManager->_player) {
        dataManager->_player->currentCarIndex = bike->id;
        dataManager->Save(false);
    }
}

void CarManager::AutoScroll() {
    if (!currentCar) return;
    Helpers::BringChildIntoView(&engine::RectTransformOf(currentCar->gameObject()),
                                contentPanel.get(), viewPort.get(), scrollRect.get(), false, 0.5f);
}
