/*
 * Runs the shared bar's buttons and dresses it for the screen on show. Start binds the clicks;
 * UpdateTopBar then sets the visible parts, the title, the icon and the back action, while the
 * shop and info actions arrive through their own setters. Those three clicks go through RunOnce,
 * whereas the settings click goes straight to the UI manager and ignores canTouch.
 */
#include "game/frontend/screens/ui_topbar.h"

#include "game/frontend/kit/top_bar_title.h"
#include "game/frontend/kit/ui_currency.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void Bind(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

}  // namespace

void UITopbar::Start() {
    Bind(backButton.get(), [this] { OnBackClick(); });
    Bind(shopButton.get(), [this] { OnShopClick(); });
    Bind(InforButton.get(), [this] { OnInforClick(); });
    Bind(SettingBtn.get(), [this] { OnSettingClick(); });
}

void UITopbar::OnDisable() {
    PopupBase::OnDisable();
    // A back action belongs to the screen that gave it and must not survive into the next showing.
    onBack = nullptr;
}

// The action is taken and cleared before it runs, so one it hands over for next time stays.
void UITopbar::RunOnce(Action& pending) {
    if (!canTouch || !pending) return;
    Action action = std::move(pending);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    pending = nullptr;
    action();
}

void UITopbar::OnBackClick() {
    RunOnce(onBack);
}

void UITopbar::OnShopClick() {
    RunOnce(onShop);
}

void UITopbar::OnInforClick() {
    RunOnce(onInfor);
}

void UITopbar::OnSettingClick() {
    if (uiManager) uiManager->SetUIActive(UIGameState::Setting);
}

void UITopbar::UpdateTopBar(bool _showBack, Action _onBack, const std::string& _title,
                            bool onlyShowMoney, bool showNameUI) {
    // Setting up the bar undoes an earlier SetTouch(false).
    canTouch = true;
    if (topLeft) topLeft->SetActive(!onlyShowMoney);
    if (nameUI) nameUI->SetActive(showNameUI);
    ShowIcon(showNameUI);
    if (backButton) backButton->gameObject().SetActive(_showBack);
    onBack = _showBack ? std::move(_onBack) : nullptr;
    if (txtNameUI) {
        if (auto title = TopBarTitleText(_title, LocalizedWord)) txtNameUI->SetText(*title);
    }
}

void UITopbar::ShowIcon(bool showNameUI) {
    if (!iconUI) return;
    iconUI->gameObject().SetActive(false);
    if (!showNameUI) return;
    // The last active state indexes iconSprites: with 5 entries, 0 to 4 can pick a sprite, while
    // 5, or -1 for no manager, keeps the old one. The icon is shown again either way.
    const int id = uiManager ? static_cast<int>(uiManager->lastStateActive) : -1;
    if (id >= 0 && id < static_cast<int>(iconSprites.size()) &&
        iconSprites[static_cast<size_t>(id)])
        iconUI->SetSprite(iconSprites[static_cast<size_t>(id)]);
    iconUI->gameObject().SetActive(true);
}

void UITopbar::UpdateCoinValue(int value) {
    if (currencyUI) currencyUI->UpdateCoinValue(value);
}

void UITopbar::UpdateCashValue(int value) {
    if (currencyUI) currencyUI->UpdateCashValue(value);
}
