/*
 * Drives the upgrade panel: choosing a bike fills the four rows, the radar chart and the large
 * button. Stats are plain numbers from 0 to 3, used alike for rows, upgrade items and purchases. A
 * purchase from a row's button or the large one goes through Upgrade, which leaves the decision to
 * ShopRules and then refreshes what changed. OnInit must supply the game data first, or bikes and
 * purchases are ignored.
 */
#include "game/frontend/screens/garage/upgrade_manager.h"

#include <array>

#include "game/app/data/car_data.h"
#include "game/app/data/game_data.h"
#include "game/app/data/shop_rules.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/garage_rules.h"
#include "game/frontend/screens/garage/radar_chart_ui.h"
#include "game/frontend/screens/garage/ui_garage.h"
#include "game/frontend/screens/garage/ui_upgrade_item.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void UpgradeManager::Start() {
    // Matches no row, so the first selection gets past the early return in ShowSelectedBtn.
    currentUpgradeType = -1;
    for (int type = 0; type < 4; ++type) {
        UIUpgradeItem* row = Row(type);
        if (!row) continue;
        // Each handler keeps its own copy of type. The row's upgrade button buys directly, without
        // highlighting the row first.
        row->InitUpgrade([this, type] { Upgrade(type); });
        row->Init([this, type] { ShowSelectedBtn(type); });
    }
}

void UpgradeManager::OnInit(GameData* data, UIManager* manager, UIGarage* garage) {
    dataManager = data;
    uiManager = manager;
    uiGarage = garage;
}

UIUpgradeItem* UpgradeManager::Row(int type) const {
    // This order must match listUpgradeItem and the numbers passed by the click methods: speed,
    // acceleration, brake, handling.
    switch (type) {
        case 0:
            return speedUpgrade.get();
        case 1:
            return accelUpgrade.get();
        case 2:
            return brakeUprade.get();
        case 3:
            return handlingUpgrade.get();
        default:
            return nullptr;
    }
}

void UpgradeManager::OnSelectCar(CarData* bike) {
    if (!bike || !dataManager) return;
    currentCar = bike;
    if (nameCar) nameCar->SetText(bike->name);
    const float scale = dataManager->remoteConfig.UpgradeScaleValue;
    for (int type = 0; type < 4; ++type) {
        UIUpgradeItem* row = Row(type);
        // A bike with fewer than four upgrade items leaves the remaining rows as they were.
        if (row && static_cast<size_t>(type) < bike->listUpgradeItem.size())
            row->OnCarChange(&bike->listUpgradeItem[static_cast<size_t>(type)], scale,
                             static_cast<float>(bike->itemsPrice.upgradePrice), bike->isOwner,
                             bike->upgradeType);
    }
    if (radarChartUI) {
        const std::array<float, 4> values = GarageRules::RadarValues(*bike, scale);
        // The chart values come in their own order, handling first, so a row number must not be
        // used as an index here.
        radarChartUI->handling = values[0];
        radarChartUI->brake = values[1];
        radarChartUI->speed = values[2];
        radarChartUI->accel = values[3];
        radarChartUI->UpdateChart();
    }
    // Refreshes the large button for the new bike even when row 0 is already highlighted.
    ShowSelectedBtn(0);
}

void UpgradeManager::ShowSelectedBtn(int type) {
    // Done before the early return, because price, currency or level can change while the same row
    // stays selected.
    SetupBtnUpgradeData(type);
    if (type == currentUpgradeType) return;
    currentUpgradeType = type;
    for (int row = 0; row < 4; ++row)
        if (UIUpgradeItem* item = Row(row)) item->OnNormal();
    if (UIUpgradeItem* item = Row(type)) item->OnHighlight();
}

void UpgradeManager::SetupBtnUpgradeData(int type) {
    if (!currentCar || type < 0 || static_cast<size_t>(type) >= currentCar->listUpgradeItem.size())
        return;
    const UpgradeItem& item = currentCar->listUpgradeItem[static_cast<size_t>(type)];
    const bool below = item.level < item.maxLevel;
    engine::Image* face =
        btnUpgrade ? btnUpgrade->gameObject().GetComponent<engine::Image>() : nullptr;
    // The face changes only if the sprite for the wanted state is set; otherwise the old one
    // stays.
    if (face && (below ? bgStatic : bgMax)) face->SetSprite(below ? bgStatic : bgMax);
    if (txtValue) {
        txtValue->SetText(below ? std::to_string(currentCar->itemsPrice.upgradePrice) : "MAX");
        txtValue->SetColor(below ? engine::Color(0.11f, 0.15f, 0.2f, 1) : engine::Color::white());
    }
    if (iconCredit) iconCredit->SetActive(below && currentCar->upgradeType == CurrencyType::Coin);
    if (iconToken) iconToken->SetActive(below && currentCar->upgradeType == CurrencyType::Cash);
    // The handler carries the type by value, so it is bound anew for each selection.
    BindButton(btnUpgrade.get(), [this, type] { Upgrade(type); });
}

void UpgradeManager::Upgrade(int stat) {
    if (!currentCar || !dataManager) return;
    switch (ShopRules::Upgrade(*dataManager, *currentCar, stat)) {
        case ShopRules::UpgradeResult::AtMax:
            // Nothing was bought and nothing failed, so there is no sound, popup or refresh.
            return;
        case ShopRules::UpgradeResult::Upgraded:
            checkCanUpgrade = true;
            if (SoundFX* fx = SoundFX::Instance()) fx->upgradeSnd();
            if (uiManager) uiManager->UpdateMoney();
            if (GarageController* garage = GarageController::Instance()) garage->OnUpgradeSuccess();
            break;
        case ShopRules::UpgradeResult::NotOwned:
        // A bike not owned and too little money end in the same failure popup.
        case ShopRules::UpgradeResult::TooLittle:
            checkCanUpgrade = false;
            if (uiGarage) uiGarage->ShowUpgradeFail();
            break;
    }
    if (checkCanUpgrade)
        if (UIUpgradeItem* row = Row(stat)) row->OnUpgradeSucess();
}
