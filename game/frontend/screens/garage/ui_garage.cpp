/*
 * Runs the garage screen around the bike list: it sets up the list through CarManager, shows the
 * upgrade failure popup and pays coins for a watched advert. The free gold button only asks for
 * the advert; the payment follows when the reward event arrives in OnClaimCoinReward. Init must
 * come before the screen is shown, since it supplies the data and manager and sets up the bike
 * list.
 */
#include "game/frontend/screens/garage/ui_garage.h"

#include "game/app/data/game_data.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/garage/car_manager.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/format.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

void UIGarage::Init(GameData* data, RouteFlowLink* router, UIManager* manager) {
    dataManager = data;
    routeController = router;
    uiManager = manager;
    if (carManager) carManager->InitCarList(data, manager, this);
}

void UIGarage::Start() {
    BindButton(btnFreeGold.get(), [this] { AddGoldReward(); });
    BindButton(btnCloseUpgradeFail.get(), [this] {
        if (popUpgradeFail) popUpgradeFail->SetActive(false);
    });
}

void UIGarage::OnEnable() {
    PopupBase::OnEnable();
    // Held only while enabled, since the customise screen pays out the same FREE_COIN reward while
    // it is enabled.
    reward_.On(*this, [this](Tolvane::ADTYPE type) { OnClaimCoinReward(type); });
}

void UIGarage::OnDisable() {
    PopupBase::OnDisable();
    reward_.Off();
}

void UIGarage::_OnShowStart() {
    PopupBase::_OnShowStart();
    // Closes a popup left open from the last visit.
    if (popUpgradeFail) popUpgradeFail->SetActive(false);
    if (uiManager) {
        // Copied so that the top bar's callback captures the manager and not this screen.
        UIManager* manager = uiManager;
        manager->UpdateTopBar(
            true, [manager] { manager->SetUIActive(UIGameState::Home); }, "Garage", false, true);
    }
    if (carManager) carManager->AutoScroll();
}

void UIGarage::FillData() {
    if (carManager) carManager->FillData();
    if (GarageController* garage = GarageController::Instance())
        garage->OnChangeCamera(CustomizeType::Home);
}

void UIGarage::ShowUpgradeFail() {
    if (popUpgradeFail) popUpgradeFail->SetActive(true);
}

void UIGarage::AddGoldReward() {
    if (AdsGateway* ads = AdsGateway::Current()) ads->ShowReward(Tolvane::ADTYPE::FREE_COIN, {});
}

void UIGarage::OnClaimCoinReward(Tolvane::ADTYPE type) {
    // Other reward types belong to other handlers; without data nothing is paid, sounded or
    // announced.
    if (type != Tolvane::ADTYPE::FREE_COIN || !dataManager) return;
    dataManager->OnCoinCurrencyChanged(2500, "FreeGoldGara");
    if (SoundFX* fx = SoundFX::Instance()) fx->coinSnd();
    if (UIToast* toast = UIToast::Instance())
        toast->Toast(engine::Format("You have received {0} coins!", 2500), false, ToastType::Notice,
                     0.5f, false, true);
    // Comes after the balance has changed, so the money shown is the new amount.
    if (uiManager) uiManager->UpdateMoney();
}
