// The UI root's top-bar forwards and popup helpers.
#include "game/app/data_manager.h"
#include "game/frontend/result/result_popups.h"
#include "game/frontend/ui_manager.h"
#include "game/frontend/ui_topbar.h"

void UIManager::ShowTopBar(Action onHide) {
    // With no bar to show, onHide is dropped without running.
    if (popupTopBar) popupTopBar->Show({}, {}, std::move(onHide));
}

void UIManager::HideTopBar() {
    if (popupTopBar) popupTopBar->Hide();
}

void UIManager::UpdateTopBar(bool _showBack, Action onBack, const std::string& _title,
                             bool onlyShowMoney, bool showNameUI) {
    // Balances are refreshed with every bar setup, so a coin or cash change made meanwhile shows
    // up on the next screen.
    UpdateMoney();
    if (popupTopBar)
        popupTopBar->UpdateTopBar(_showBack, std::move(onBack), _title, onlyShowMoney, showNameUI);
}

void UIManager::UpdateMoney() {
    // The player record comes from the data manager, so both must exist; until then the bar keeps
    // the balances it had.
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

// The first two arguments of Show stay empty and only the hide action is passed on. A null popup
// means onHide never runs, so a caller must not count on it to continue a flow.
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
void UIManager::ShowBuyCar(Action onHide) {
    ShowPopup(popupBuyCar.get(), std::move(onHide));
}
void UIManager::ShowRate(Action onHide) {
    ShowPopup(popupRate.get(), std::move(onHide));
}

bool UIManager::ShowSelectMap(Action onClose, Action onHide) {
    // The cast checks that the popup also implements MapChoice. A missing popup gives null as
    // well, and false then tells the caller that neither action will run.
    auto* choice = dynamic_cast<MapChoice*>(popupSelectMap.get());
    if (!choice) return false;
    // onClose is in place before the popup opens; onHide is separate and goes to Show.
    choice->SetData(std::move(onClose));
    popupSelectMap->Show({}, {}, std::move(onHide));
    return true;
}
