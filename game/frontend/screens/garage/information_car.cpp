/*
 * Fills the stat rows of the shop panel when a bike is selected. OnSelectCar writes the bike's
 * name and hands each row the upgrade item at the same position, and the row then counts its
 * number and bar up to the item's current value.
 */
#include "game/frontend/screens/garage/information_car.h"

#include <algorithm>

#include "game/app/data/car_data.h"
#include "game/app/data/game_data.h"
#include "game/app/shared/text_extension.h"
#include "game/frontend/screens/garage/garage_rules.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

void UIInforItem::OnCarChange(UpgradeItem* item, float scale) {
    data = item;
    scaleValue = scale;
    lastValue = 0.0f;
    if (!item) return;
    currentValue = item->GetcurrentValue(scale);
    TextExtension::DONumber(txtCurrent.get(), lastValue, currentValue, 0.3f, "#0", {});
    if (currentProgress) {
        const float fill = GarageRules::BarFill(currentValue);
        engine::Tweens::Kill(*currentProgress);
        engine::WeakRef<engine::Slider> bar = currentProgress;
        // The bar is set to the exact fill at the end; the weak reference covers a bar destroyed
        // during the half second.
        engine::DOValue(*currentProgress, fill, 0.5f).OnComplete([bar, fill] {
            if (bar) bar->SetValue(fill);
        });
    }
    lastValue = currentValue;
}

void InformationCar::OnSelectCar(CarData* bike) {
    currentCar = bike;
    if (!bike) return;
    if (nameCar) {
        std::string name = bike->name;
        std::replace(name.begin(), name.end(), '_', ' ');
        nameCar->SetText(name);
    }
    const float scale = dataManager ? dataManager->remoteConfig.UpgradeScaleValue : 0.0f;
    UIInforItem* rows[] = {speedInfor.get(), accelInfor.get(), brakeInfor.get(),
                           handlingInfor.get()};
    // Upgrade items must be stored in the order of `rows`; a bike with three items leaves the
    // handling row as it was.
    for (size_t i = 0; i < 4; ++i)
        if (rows[i] && i < bike->listUpgradeItem.size())
            rows[i]->OnCarChange(&bike->listUpgradeItem[i], scale);
}
