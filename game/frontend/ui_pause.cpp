/*
 * Binds the three pause buttons, each of which plays a click sound and then passes the choice on:
 * continue goes to the UI manager, quit and restart go to the current route link.
 */
#include "game/frontend/ui_pause.h"

#include "game/frontend/button_binding.h"
#include "game/frontend/route_flow_link.h"
#include "game/frontend/sound/sound_fx.h"
#include "game/frontend/ui_manager.h"
#include "platform/ui/button.h"

namespace {

void Click() {
    if (SoundFX* fx = SoundFX::Instance()) fx->ClickSnd();
}

}  // namespace

void UIPause::Awake() {
    PopupBase::Awake();
    BindButton(continueBtn.get(), [this] { OnContinueClick(); });
    BindButton(quitBtn.get(), [this] { OnQuitBtnClick(); });
    BindButton(restartBtn.get(), [this] { OnRestartClick(); });
}

void UIPause::OnContinueClick() {
    Click();
    if (UIManager* ui = UIManager::Instance()) ui->OnPauseGame(false);
}

void UIPause::OnQuitBtnClick() {
    Click();
    // With no current route link the click still sounds, but nothing else happens.
    if (RouteFlowLink* router = RouteFlowLink::Current()) router->ShowHome();
}

void UIPause::OnRestartClick() {
    Click();
    if (RouteFlowLink* router = RouteFlowLink::Current()) router->OnRestartGame();
}
