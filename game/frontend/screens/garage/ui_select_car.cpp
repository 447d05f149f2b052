/*
 * Fills one bike cell from its data record and reports taps on it to the list that owns it. The
 * tap handler reads the owner when tapped, so a cell does nothing until SetData has stored one.
 * Highlight and lock are switched separately, without refilling the cell.
 */
#include "game/frontend/screens/garage/ui_select_car.h"

#include <algorithm>

#include "game/app/data/car_data.h"
#include "game/frontend/kit/button_binding.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

void UISelectCar::Start() {
    BindButton(btnSelectCar.get(), [this] {
        if (carShop) carShop->OnCarChange(this);
    });
}

void UISelectCar::SetData(CarData* bike, CarShopBase* owner) {
    carData = bike;
    carShop = owner;
    // Without a bike the cell keeps its previous picture, name and lock.
    if (!bike) return;
    if (carThumb) carThumb->SetSprite(engine::Sprites::Load(bike->itemThumb));
    if (carName) {
        // Edited in a copy, so the record keeps its underscores: "dirt_bike" is shown as "dirt
        // bike".
        std::string name = bike->name;
        std::replace(name.begin(), name.end(), '_', ' ');
        carName->SetText(name);
    }
    UpdateUnlockStatus(bike->isOwner);
}

void UISelectCar::UpdateUnlockStatus(bool isOwner) {
    if (carLock) carLock->SetActive(!isOwner);
}

void UISelectCar::Active() {
    if (bgChoose) bgChoose->SetActive(true);
    if (bgDefault) bgDefault->SetActive(false);
}

void UISelectCar::DeActive() {
    if (bgChoose) bgChoose->SetActive(false);
    if (bgDefault) bgDefault->SetActive(true);
}

void UISelectCar::OnBuySuccess(CarData* bike) {
    Active();
    if (bike) bike->isOwner = true;
    if (carLock) carLock->SetActive(false);
}
