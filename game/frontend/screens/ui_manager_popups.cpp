// The UI root's top-bar forwards and popup helpers.
#include "game/app/data/data_manager.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/screens/screen_links.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_select_level.h"
#include "game/frontend/screens/ui_topbar.h"

void UIManager::ShowTopBar(Action onHide) {
    if (popupTopBar) popupTopBar->Show({}, {}, std::move(onHide));
}

void UIManager::HideTopBar() {
    if (popupTopBar) popupTopBar->Hide();
}

void UIManager::UpdateTopBar(bool _showBack, Action onBack, const std::string& _title,
                             bool onlyShowMoney, bool showNameUI) {
    // Balances are refreshed first, even when only the title or the back button changes, and the
    // player info on the home screen follows below.
    UpdateMoney();
    if (popupTopBar)
        popupTopBar->UpdateTopBar(_showBack, std::move(onBack), _title, onlyShowMoney, showNameUI);
    if (uiHome) uiHome->UpdateInfoPlayer();
}

void UIManager::UpdateMoney() {
    // All three are needed: before InitGame there is no data manager, and the player may not be
    // there yet. The counters then keep what they show.
    if (!popupTopBar || !_dataManager || !_dataManager->_player) return;
    popupTopBar->UpdateCoinValue(_dataManager->_player->coinCurrency);
    popupTopBar->UpdateCashValue(_dataManager->_player->cashCurrency);
}

void UIManager::SetTouch(bool value) {
    if (popupTopBar) popupTopBar->SetTouch(value);
}

void UIManager::OnShopTopBar(Action onShop) {
    if (popupTopBar) popupTopBar->OnShopTopBar(std::move(onShop));
}

void UIManager::OnInforTopBar(Action onInfor) {
    if (popupTopBar) popupTopBar->OnInforTopBar(std::move(onInfor));
}

// The two empty actions are the show-start and show-complete ones; only the hide continuation is
// used. With a null popup `onHide` is dropped without running, so a flow chained on it stops here.
void UIManager::ShowPopup(PopupBase* popup, Action onHide) {
    if (popup) popup->Show({}, {}, std::move(onHide));
}

void UIManager::ShowLanguePopup(Action onHide) {
    ShowPopup(pupSelectLanguage.get(), std::move(onHide));
}
void UIManager::ShowChooseAgePopup(Action onHide) {
    ShowPopup(pupSelectAge.get(), std::move(onHide));
}
void UIManager::ShowDailyLogin(Action onHide) {
    ShowPopup(popupDailyReward.get(), std::move(onHide));
}
void UIManager::ShowSpin(Action onHide) {
    ShowPopup(popupSpin.get(), std::move(onHide));
}
void UIManager::ShowNoInternet(Action onHide) {
    ShowPopup(popupNoInternet.get(), std::move(onHide));
}
void UIManager::ShowFreeGold(Action onHide) {
    ShowPopup(popupFreeGold.get(), std::move(onHide));
}
// Only shows the popup. The bike on offer is chosen by UIPopupBuyCar::SetData, which has to be
// called beforehand.
void UIManager::ShowBuyCar(Action onHide) {
    ShowPopup(popupBuyCar.get(), std::move(onHide));
}
void UIManager::ShowRate(Action onHide) {
    ShowPopup(popupRate.get(), std::move(onHide));
}

void UIManager::ShowLevelUp(Action onHide) {
    if (!popupLevelUp) return;
    // Prepares the contents before Show, so the popup never opens with those of an earlier
    // level-up. The early return above also keeps the sound from playing without a popup.
    popupLevelUp->PrepareShow();
    if (SoundFX* sounds = SoundFX::Instance()) sounds->LevelUpSnd();
    popupLevelUp->Show({}, {}, std::move(onHide));
}

namespace {

// Finds the shop through the registry and reaches it by its link interface, so this layer needs no
// knowledge of the concrete screen. Null when no shop is registered, its object has gone or it
// does not implement the link; both callers then do nothing.
CarShopLink* Shop(const UIManager& ui) {
    const auto found = ui.gameStatesUI.find(UIGameState::Shop);
    return found == ui.gameStatesUI.end() ? nullptr
                                          : dynamic_cast<CarShopLink*>(found->second.get());
}

}  // namespace

void UIManager::showCarShop() {
    if (CarShopLink* shop = Shop(*this)) shop->_showCarShop();
}

void UIManager::SelectCarFromGarage(int carId) {
    if (CarShopLink* shop = Shop(*this)) shop->SelectCarFromGarage(carId);
}

void UIManager::ShowUpgradeNow(Action onUpgrade, Action onHide) {
    if (!popupUpgradeNow) return;
    // The button's action is set before Show so that it is ready for the first tap. A popup that
    // does not implement UpgradeNowTarget still shows, but `onUpgrade` is dropped.
    if (auto* target = dynamic_cast<UpgradeNowTarget*>(popupUpgradeNow.get()))
        target->InitAction(std::move(onUpgrade));
    popupUpgradeNow->Show({}, {}, std::move(onHide));
}

void UIManager::ShowSelectMap(Action onClose, Action onHide) {
    if (!popupSelectMap) return;
    // `onClose` goes to the popup itself, while `onHide` goes through Show as the hide
    // continuation, so the two remain separate events.
    popupSelectMap->SetData(std::move(onClose));
    popupSelectMap->Show({}, {}, std::move(onHide));
}

void UIManager::PlayAnimMode() {
    if (uiSelectLevel) uiSelectLevel->PlayAnimMode();
}
