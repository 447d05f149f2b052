/*
 * Runs the shop's bike list: selecting a bike, buying it, and unlocking it through rewarded
 * adverts. InitCarList creates the cells, and OnShow drops the bikes that have become owned before
 * a selection is made. Selections pass through OnCarChange, which updates the cell, the stand, the
 * information panel and the buy button. A purchase in OnBuy and an advert reward in
 * OnClaimCarReward both finish in Unlocked, and currentCar is the state they share.
 */
#include "game/frontend/screens/garage/car_shop.h"

#include <algorithm>

#include "game/app/data/game_data.h"
#include "game/app/data/shop_rules.h"
#include "game/app/shared/helpers.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/garage_rules.h"
#include "game/frontend/screens/garage/information_car.h"
#include "game/frontend/screens/garage/ui_shop.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/format.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::WeakRef<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void ErrorToast(const std::string& message) {
    if (UIToast* toast = UIToast::Instance())
        toast->Toast(message, false, ToastType::Error, 0.5f, false, true);
}

std::string Upper(std::string text) {
    // Works byte by byte. The unsigned char parameter matters, because toupper is undefined for
    // the negative values a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void UIShopBase::OnDisable() {
    // Stops tweens on the content panel, so that a scroll still under way does not go on moving a
    // hidden list.
    if (contentPanel) engine::DOKill(*contentPanel);
}

// The order matters: the list is refreshed before AutoScroll, so it never scrolls to a cell that
// the refresh has just removed.
void UIShopBase::OnShow() {
    gameObject().SetActive(true);
    FillData();
    AutoScroll();
}

void UIShopBase::OnHide() {
    gameObject().SetActive(false);
}

void CarShop::Start() {
    BindButton(btnNext.get(), [this] { OnNext(); });
    BindButton(btnBuy.get(), [this] { OnBuy(); });
}

void CarShop::OnEnable() {
    UIShopBase::OnEnable();
    // Rewards are listened for only while the shop is enabled; OnDisable ends the subscription
    // made here.
    reward_.On(*this, [this](Tolvane::ADTYPE type) { OnClaimCarReward(type); });
}

void CarShop::OnDisable() {
    UIShopBase::OnDisable();
    reward_.Off();
}

void CarShop::InitCarList(GameData* data, UIManager* manager, UIShop* shop) {
    dataManager = data;
    uiManager = manager;
    uiShop = shop;
    if (inforCar) inforCar->OnInit(data);
    currentCar = nullptr;
    listUISelectCar.clear();
    currentUnlockCar = 0;
    if (!data) return;
    for (CarData& bike : data->carDatas.listCar) {
        // Counted before the filter below, so owned bikes that get no cell still count. With 12
        // bikes in the table and 3 owned, the counter is given 3 and 12.
        if (bike.isOwner) ++currentUnlockCar;
        if (!ShopRules::ListedInShop(bike) || !Item || !Content) continue;
        engine::GameObject& object = engine::Instantiate(Item, Content.get());
        UISelectCar* cell = object.GetComponent<UISelectCar>();
        if (!cell) continue;
        cell->SetData(&bike, this);
        cell->DeActive();
        listUISelectCar.emplace_back(cell);
    }
    if (txtCount)
        txtCount->SetText(GarageRules::OwnedCounter(
            currentUnlockCar, static_cast<int>(data->carDatas.listCar.size())));
}

void CarShop::FillData() {
    for (auto it = listUISelectCar.begin(); it != listUISelectCar.end();) {
        UISelectCar* cell = it->get();
        // Only cells that still exist and whose bike is not known to be owned stay. Everything
        // else leaves the list, including references to destroyed cells.
        if (cell && !(cell->carData && cell->carData->isOwner)) {
            ++it;
            continue;
        }
        // The selection is dropped before its cell is destroyed, so OnSelectLastCar will pick a
        // fresh bike.
        if (cell == currentCar.get()) currentCar = nullptr;
        if (cell) engine::Object::DestroyImmediate(&cell->gameObject());
        // erase returns the next element, so the iterator is not advanced again on this path.
        it = listUISelectCar.erase(it);
    }
}

void CarShop::OnShow() {
    UIShopBase::OnShow();
    // autoLoad works for one showing: when it is false this selection is skipped, and the next
    // line turns it on again.
    if (autoLoad) OnSelectLastCar();
    autoLoad = true;
    Show(btnNext, false);
    Show(btnBuy, true);
}

// With nothing selected, the first bike not owned is chosen. Otherwise the current id is looked up
// again, and OnCarChange stops early if that bike is still the selected one.
void CarShop::OnSelectLastCar() {
    if (!currentCar) {
        OnCarChange(nullptr);
        return;
    }
    SelectCarFromGarage(currentCar->carData ? currentCar->carData->id : 0);
}

void CarShop::AutoScroll() {
    if (!currentCar) return;
    Helpers::BringChildIntoView(&engine::RectTransformOf(currentCar->gameObject()),
                                contentPanel.get(), viewPort.get(), scrollRect.get(), false, 0.5f);
}

void CarShop::OnCarChange(UISelectCar* cell) {
    // With no cell given, the first bike not owned is used. If every listed bike is owned, the
    // method returns and the selection stays as it was.
    if (!cell)
        for (const auto& candidate : listUISelectCar)
            if (candidate && candidate->carData && !candidate->carData->isOwner) {
                cell = candidate.get();
                break;
            }
    if (!cell || !cell->carData) return;
    if (currentCar && currentCar->carData && currentCar->carData->id == cell->carData->id) return;
    if (currentCar) currentCar->DeActive();
    // Must be set before the calls below, because AutoScroll and UpdateUIBuyBtn read currentCar
    // rather than taking a bike.
    currentCar = cell;
    cell->Active();
    OnSelectCar(cell->carData);
    if (inforCar) inforCar->OnSelectCar(cell->carData);
    UpdateUIBuyBtn();
}

// Needs a non-null bike; OnCarChange has checked that. An owned bike becomes the player's current
// one and offers Next, any other offers Buy.
void CarShop::OnSelectCar(CarData* bike) {
    if (bike->isOwner) {
        if (dataManager && dataManager->_player) dataManager->_player->currentCarIndex = bike->id;
        Show(btnBuy, false);
        Show(btnNext, true);
    } else {
        Show(btnBuy, true);
        Show(btnNext, false);
    }
    AutoScroll();
    if (GarageController* garage = GarageController::Instance()) garage->OnSelectCar(bike);
}

// An id with no cell, such as that of a bike FillData removed as owned, passes null on and so
// selects the first bike not owned.
void CarShop::SelectCarFromGarage(int carId) {
    UISelectCar* found = nullptr;
    for (const auto& cell : listUISelectCar)
        if (cell && cell->carData && cell->carData->id == carId) {
            found = cell.get();
            break;
        }
    OnCarChange(found);
}

void CarShop::resetCurrentCar() {
    if (currentCar) currentCar->DeActive();
    currentCar = nullptr;
}

// Also scrolls the cell into view before returning its rect. An unknown id scrolls nothing and
// returns a default rect.
engine::Rect CarShop::GetCarBuyID(int id) {
    for (const auto& cell : listUISelectCar)
        if (cell && cell->carData && cell->carData->id == id) {
            engine::RectTransform& rect = engine::RectTransformOf(cell->gameObject());
            Helpers::BringChildIntoView(&rect, contentPanel.get(), viewPort.get(), scrollRect.get(),
                                        true, 0.5f);
            return rect.rect();
        }
    return {};
}

void CarShop::UpdateUIBuyBtn() {
    if (!currentCar || !currentCar->carData) return;
    const GarageRules::BuyButtonLook look =
        GarageRules::BikeBuyButton(*currentCar->carData, LocalizedWord(WordIDs::events));
    // The price group and the Daily label replace each other, so exactly one of the two is
    // switched on.
    Show(groupBtnBuy, look.priceGroup);
    Show(Daily, !look.priceGroup);
    if (!look.priceGroup) {
        if (txtDaily) txtDaily->SetText(look.label);
        return;
    }
    // With iconsKept the icons and price text stay as the previous update left them.
    if (look.iconsKept) return;
    Show(iconCoin, look.coin);
    Show(iconCash, look.cash);
    Show(iconAds, look.ads);
    if (txtPrice) txtPrice->SetText(look.price);
}

void CarShop::OnBuy() {
    if (!currentCar || !currentCar->carData || !dataManager) return;
    CarData* bike = currentCar->carData;
    // BuyBike decides the result, and the cases only react to it. Unlocked runs for Bought alone;
    // the others leave the bike as it is and show a message, an advert or another screen.
    switch (ShopRules::BuyBike(*dataManager, bike)) {
        case BuyResult::Bought:
            Unlocked(bike, true);
            break;
        case BuyResult::TooLittle:
            if (uiShop) uiShop->ShowBuyFail();
            break;
        case BuyResult::CalendarDay:
            // Nothing is charged here: unlockPrice only fills the number in the message.
            ErrorToast(
                Upper(engine::Format(LocalizedWord(WordIDs::toastclaimmoto), bike->unlockPrice)));
            break;
        case BuyResult::NeedsAdvert:
            // The bike is not unlocked here. The reward comes back through reward_ to
            // OnClaimCarReward.
            if (AdsGateway* ads = AdsGateway::Current())
                ads->ShowReward(Tolvane::ADTYPE::BUY_CAR, {});
            break;
        case BuyResult::EventRace:
            if (uiManager) uiManager->SetUIActive(UIGameState::EventE);
            break;
        case BuyResult::EventWaiting:
            ErrorToast(LocalizedWord(WordIDs::toastwaitevent));
            break;
        default:
            break;
    }
}

// The unlock steps once the bike is owned (and, for the paid kinds, paid and saved).
void CarShop::Unlocked(CarData* bike, bool paid) {
    if (SoundFX* fx = SoundFX::Instance()) fx->unlockSnd();
    if (currentCar) currentCar->OnBuySuccess(bike);
    if (GarageController* garage = GarageController::Instance()) {
        garage->OnUnlockCarParticle();
        garage->ReloadItem();
    }
    // The cell stays in the list for now with Next in place of Buy; the next FillData removes it.
    Show(btnBuy, false);
    Show(btnNext, true);
    // An advert unlock passes false, so the money display is refreshed only after a purchase.
    if (paid && uiManager) uiManager->UpdateMoney();
    // The count is kept by hand, as the table is counted only in InitCarList. Calling this twice
    // for one bike would count it twice.
    ++currentUnlockCar;
    if (txtCount && dataManager)
        txtCount->SetText(GarageRules::OwnedCounter(
            currentUnlockCar, static_cast<int>(dataManager->carDatas.listCar.size())));
}

void CarShop::OnClaimCarReward(Tolvane::ADTYPE type) {
    // The subscription passes on the advert's type, so rewards meant for other screens are turned
    // away here. The advert counts towards whichever bike is selected when the reward arrives.
    if (type != Tolvane::ADTYPE::BUY_CAR || !dataManager || !currentCar) return;
    CarData* bike = currentCar->carData;
    const BuyResult result = ShopRules::CountBikeAdvert(*dataManager, bike);
    // Refreshed after the advert is counted, whatever the result, and before Unlocked, which hides
    // the buy button.
    UpdateUIBuyBtn();
    if (result == BuyResult::Bought) Unlocked(bike, false);
}

void CarShop::OnNext() {
    if (uiManager) uiManager->SetUIActive(UIGameState::SelectLevel);
}
