/*
 * Stops game time while the pause screen is up and gives back the earlier scale on every way out.
 * OnEnable takes the hold; the start of the hide, OnDisable and the quit and restart buttons each
 * release it, and the first to come wins.
 */
#include "game/frontend/screens/ui_pause.h"

#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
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

void UIPause::OnEnable() {
    PopupBase::OnEnable();
    // Built active, the screen wakes before any pause; only a Show stops the clock.
    if (everShown()) HoldTime();
}

void UIPause::OnDisable() {
    ReleaseTime();
    PopupBase::OnDisable();
}

void UIPause::_OnHideStart() {
    ReleaseTime();
}

void UIPause::HoldTime() {
    // A second hold would read the scale of 0 set by the first and lose the real one: with 1.0
    // before the pause, the release would then restore 0 and the game would stay frozen.
    if (holdsTime_) return;
    holdsTime_ = true;
    heldTimeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void UIPause::ReleaseTime() {
    // Several exits call this in a row, for instance quit and then OnDisable. Only the first
    // restores the scale, so a later change by other code is not overwritten.
    if (!holdsTime_) return;
    holdsTime_ = false;
    // Not while the loop itself is being taken down.
    if (engine::Runtime::HasCurrent()) engine::Time::SetTimeScale(heldTimeScale_);
}

void UIPause::OnContinueClick() {
    Click();
    // Does not release the time itself: the switch to the race screen hides this one, which does.
    if (UIManager* ui = UIManager::Instance()) ui->OnPauseGame(false);
}

void UIPause::OnQuitBtnClick() {
    Click();
    // The router's loading waits run on game time.
    ReleaseTime();
    if (RouteFlowLink* router = RouteFlowLink::Current()) router->ShowHome();
}

void UIPause::OnRestartClick() {
    Click();
    ReleaseTime();
    if (RouteFlowLink* router = RouteFlowLink::Current()) router->OnRestartGame();
}
