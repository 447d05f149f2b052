/*
 * Runs the shop screen: tab buttons report taps to the shop, which hides the old tab's content and
 * shows the new one's. Init must come before use, since it gives the tabs their shop and the bike
 * list its data. Free gold takes two steps, an ad request here and a reward handler that lives
 * only while the screen is enabled.
 */
#include "game/frontend/screens/garage/ui_shop.h"

#include "game/app/data/game_data.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/screens/garage/car_shop.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

void UIButtonSelectShop::Start() {
    BindButton(btnSelectShop.get(), [this] {
        if (uiShop) uiShop->OnClickSelectShop(shopType);
    });
}

void UIButtonSelectShop::OnNormal() {
    if (normalState) normalState->SetActive(true);
    if (selectedState) selectedState->SetActive(false);
}

void UIButtonSelectShop::OnSelected() {
    if (normalState) normalState->SetActive(false);
    if (selectedState) selectedState->SetActive(true);
}

void UIShop::Init(GameData* data, RouteFlowLink* router, UIManager* manager) {
    dataManager = data;
    routeController = router;
    uiManager = manager;
    for (const auto& button : listButtonSelectShop)
        if (button) button->Init(this);
    if (carShop) carShop->InitCarList(data, manager, this);
}

void UIShop::Start() {
    BindButton(btnFreeGold.get(), [this] { AddGoldReward(); });
    BindButton(btnCloseBuyFail.get(), [this] {
        if (popBuyFail) popBuyFail->SetActive(false);
    });
}

void UIShop::OnEnable() {
    PopupBase::OnEnable();
    reward_.On(*this, [this](Tolvane::ADTYPE type) {
        // Rewards of other ad types come through the same subscription and are left alone here.
        if (type != Tolvane::ADTYPE::FREE_COIN || !dataManager) return;
        dataManager->OnCoinCurrencyChanged(2500, "FreeGoldGara");
        if (uiManager) uiManager->UpdateMoney();
    });
}

void UIShop::OnDisable() {
    PopupBase::OnDisable();
    // Pairs with On in OnEnable, so a disabled shop no longer pays out.
    reward_.Off();
}

UIButtonSelectShop* UIShop::TabButton(ShopType type) const {
    for (const auto& button : listButtonSelectShop)
        if (button && button->shopType == type) return button.get();
    return nullptr;
}

UIShopBase* UIShop::TabContent(ShopType type) const {
    // The enum value doubles as the list position: Cars is 0 and gives the first entry. A type
    // beyond the list's end gives null, which callers check.
    const auto index = static_cast<size_t>(type);
    return index < listContentShop.size() ? listContentShop[index].get() : nullptr;
}

void UIShop::_OnShowStart() {
    if (popBuyFail) popBuyFail->SetActive(false);
    if (uiManager)
        uiManager->UpdateTopBar(
            true, [this] { OnBack(); }, "Shop", false, true);
    if (carShop) carShop->FillData();
    UIButtonSelectShop* cars = TabButton(ShopType::Cars);
    if (cars) {
        cars->gameObject().SetActive(carShop && carShop->canShow());
        cars->OnSelected();
    }
    // Set directly instead of through OnClickSelectShop, which returns early when the type is
    // already current and would then skip OnShow on reopening.
    currentShopType = ShopType::Cars;
    if (carShop) carShop->OnShow();
    PopupBase::_OnShowStart();
}

void UIShop::_showCarShop() {
    // Shows nothing itself; it only clears the list's autoLoad flag ahead of the next show.
    if (carShop) carShop->autoLoad = false;
}

void UIShop::SelectCarFromGarage(int carId) {
    if (carShop) carShop->SelectCarFromGarage(carId);
}

void UIShop::OnClickSelectShop(ShopType shopType) {
    if (shopType == currentShopType) return;
    // The old tab is put back while currentShopType still names it; changing the field first would
    // lose track of what to hide.
    if (UIButtonSelectShop* button = TabButton(currentShopType)) button->OnNormal();
    if (UIShopBase* content = TabContent(currentShopType)) content->OnHide();
    currentShopType = shopType;
    if (UIButtonSelectShop* button = TabButton(shopType)) button->OnSelected();
    if (UIShopBase* content = TabContent(shopType)) content->OnShow();
}

void UIShop::ShowBuyFail() {
    if (popBuyFail) popBuyFail->SetActive(true);
}

void UIShop::OnBack() {
    if (carShop) carShop->resetCurrentCar();
    // The garage gets the bike that the game data holds as current, so one merely looked at in the
    // shop does not stay on display.
    if (GarageController* garage = GarageController::Instance())
        if (dataManager) garage->OnSelectCar(dataManager->currentCar());
    if (uiManager) uiManager->SetUIActive(UIGameState::Home);
}

void UIShop::AddGoldReward() {
    // No gold is added here; the handler set in OnEnable adds it once the reward is reported.
    if (AdsGateway* ads = AdsGateway::Current()) ads->ShowReward(Tolvane::ADTYPE::FREE_COIN, {});
}
