/*
 * Runs the tabbed customise screen: it switches between item lists, moves the garage camera with
 * them and passes taps on the large button to the open list. Init must hand the data and manager
 * to the lists before a tab is shown. currentCustomizeType tells which tab is open, with Home
 * standing for none, and the show and hide steps rely on it.
 */
#include "game/frontend/screens/garage/ui_customize.h"

#include "game/app/data/game_data.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/ui_customize_base.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void UIButtonSelectCustomize::Start() {
    BindButton(btnSelectCustomize.get(), [this] {
        if (uiCustomize) uiCustomize->OnClickSelectShop(customizeType);
    });
}

void UIButtonSelectCustomize::OnSelected() {
    if (onSelected) onSelected->SetActive(true);
    if (onNormal) onNormal->SetActive(false);
}

void UIButtonSelectCustomize::OnNormal() {
    if (onSelected) onSelected->SetActive(false);
    if (onNormal) onNormal->SetActive(true);
}

void UICustomize::Init(GameData* data, RouteFlowLink* router, UIManager* manager) {
    dataManager = data;
    routeController = router;
    uiManager = manager;
    for (const auto& button : listButtonSelectCustomize)
        if (button) button->Init(this);
    for (const auto& list : listContentCustomize)
        if (list) list->Init(data, manager, this);
}

void UICustomize::Start() {
    BindButton(btnBuyorNext.get(), [this] { OnClick(); });
    // Only starts the advert; the coins are paid by the reward handler set in OnEnable.
    BindButton(btnFreeGold.get(), [] {
        if (AdsGateway* ads = AdsGateway::Current())
            ads->ShowReward(Tolvane::ADTYPE::FREE_COIN, {});
    });
    BindButton(btnCloseBuyFail.get(), [this] {
        if (popBuyFail) popBuyFail->SetActive(false);
    });
}

void UICustomize::OnEnable() {
    PopupBase::OnEnable();
    reward_.On(*this, [this](Tolvane::ADTYPE type) {
        // The same event also reports BUY_ITEM rewards, which the open item list handles for
        // itself.
        if (type != Tolvane::ADTYPE::FREE_COIN || !dataManager) return;
        dataManager->OnCoinCurrencyChanged(2500, "FreeGoldGara");
        if (uiManager) uiManager->UpdateMoney();
    });
}

void UICustomize::OnDisable() {
    PopupBase::OnDisable();
    reward_.Off();
}

UICustomizeBase* UICustomize::List(CustomizeType type) const {
    // The enum value is the position in the vector, so a type past the end gives null.
    const auto index = static_cast<size_t>(type);
    return index < listContentCustomize.size() ? listContentCustomize[index].get() : nullptr;
}

UIButtonSelectCustomize* UICustomize::TabButton(CustomizeType type) const {
    const auto index = static_cast<size_t>(type);
    return index < listButtonSelectCustomize.size() ? listButtonSelectCustomize[index].get()
                                                    : nullptr;
}

void UICustomize::_OnShowStart() {
    PopupBase::_OnShowStart();
    if (popBuyFail) popBuyFail->SetActive(false);
    if (uiManager) {
        // The callback captures the manager, not this screen, so it does not depend on the
        // screen's lifetime.
        UIManager* manager = uiManager;
        manager->UpdateTopBar(
            true, [manager] { manager->SetUIActive(UIGameState::Home); }, "Customize", false, true);
    }
    // Not skipped as a repeat tap, since hiding put the current type back to Home.
    OnClickSelectShop(CustomizeType::BodyColor);
}

void UICustomize::_OnHideStart() {
    PopupBase::_OnHideStart();
    // Must come before the type is cleared, because the open tab is found by that type.
    ResetLastTab();
    currentCustomizeType = CustomizeType::Home;
}

void UICustomize::ResetLastTab() {
    if (currentCustomizeType == CustomizeType::Home) return;
    if (UIButtonSelectCustomize* button = TabButton(currentCustomizeType)) button->OnNormal();
    if (UICustomizeBase* list = List(currentCustomizeType)) list->OnHide();
}

void UICustomize::OnClickSelectShop(CustomizeType type) {
    if (type == currentCustomizeType) return;
    // The old list is hidden first: its OnHide puts the worn material back on the model, and only
    // then does the new list's OnShow try on its own selection.
    ResetLastTab();
    currentCustomizeType = type;
    if (UIButtonSelectCustomize* button = TabButton(type)) button->OnSelected();
    if (UICustomizeBase* list = List(type)) list->OnShow();
    if (GarageController* garage = GarageController::Instance()) garage->OnChangeCamera(type);
}

void UICustomize::SetTextStatusButton(const std::string& text) {
    if (txtBuyorEquip) txtBuyorEquip->SetText(text);
}

void UICustomize::ShowBuyFail() {
    if (popBuyFail) popBuyFail->SetActive(true);
}

void UICustomize::OnClick() {
    if (UICustomizeBase* list = List(currentCustomizeType)) list->OnCLickBuyorNext();
}
