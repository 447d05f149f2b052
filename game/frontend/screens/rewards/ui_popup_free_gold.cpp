/*
 * Runs the free gold popup: on show it asks FreeChest which offer applies to the player and sets
 * the claim button, advert icon and countdown to match. A free claim is paid inside OnClaim, while
 * an advert claim only sends a request there and is paid later in OnReward. Both paths end in
 * ClampedGold, which opens the chest on screen. The startCountTime flag ties the screen state to
 * Update, which does its work only while the countdown is up.
 */
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"

#include "game/app/data/game_data.h"
#include "game/app/shared/text_extension.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/screens/rewards/free_chest_rules.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Built afresh on each call from the current clock. The popup keeps no chest counters of its own;
// they live in the PlayerModel handed to the chest's methods.
FreeChest Chest() {
    return FreeChest(engine::CurrentClock());
}

}  // namespace

void UIPopupFreeGold::Start() {
    BindButton(btnClose.get(), [this] { OnClose(); });
    BindButton(btnClaim.get(), [this] { OnClaim(); });
    BindButton(btnRewardPanel.get(), [this] { OnCloseReward(); });
}

void UIPopupFreeGold::Init(GameData* data, UIManager* manager) {
    dataManager = data;
    uiManager = manager;
}

void UIPopupFreeGold::OnEnable() {
    adverts_.Listen([this](Tolvane::ADTYPE type) { OnReward(type); });
}

void UIPopupFreeGold::OnDisable() {
    // Pairs with Listen in OnEnable, so advert rewards reach OnReward only while the popup is
    // enabled.
    adverts_.Stop();
    reward_reveal::Kill(Reward.get(), txtValue.get());
}

void UIPopupFreeGold::_OnShowStart() {
    if (uiManager) {
        uiManager->UpdateTopBar(false, {}, "", true, false);
        UIManager* manager = uiManager;
        // The top bar keeps this handler beyond the call, so it holds the popup weakly and checks
        // it before hiding. The manager is copied to a local so that the handler need not read it
        // through the popup.
        engine::WeakRef<UIPopupFreeGold> self(this);
        manager->OnShopTopBar([manager, self] {
            manager->SetUIActive(UIGameState::Shop);
            if (self) self->Hide();
        });
    }
    Fill();
}

void UIPopupFreeGold::ShowFreeClaim() {
    SetActive(claimInTime, false);
    if (btnClaim) btnClaim->gameObject().SetActive(true);
    SetActive(iconAds, false);
    startCountTime = false;
}

void UIPopupFreeGold::ShowCountdown() {
    SetActive(claimInTime, true);
    if (btnClaim) btnClaim->gameObject().SetActive(false);
    startCountTime = true;
    if (txtTime && dataManager && dataManager->_player)
        txtTime->SetText(Chest().CountdownText(*dataManager->_player));
}

void UIPopupFreeGold::Fill() {
    // The closed-chest look is restored before the player check, so an earlier reveal is cleared
    // even when there is no player data to fill from.
    SetActive(imgClose, true);
    SetActive(imgOpen, false);
    if (btnRewardPanel) btnRewardPanel->gameObject().SetActive(false);
    reward_reveal::Reset(Reward.get());
    if (!dataManager || !dataManager->_player) return;
    PlayerModel& player = *dataManager->_player;
    const FreeChest chest = Chest();
    endTime = chest.EndTime(player);
    // Must come before Offer: a chest that has come due changes the player's data, which is why a
    // save follows and the free claim is shown directly.
    if (chest.ReopenWhenDue(player)) {
        dataManager->Save(false);
        ShowFreeClaim();
        return;
    }
    switch (chest.Offer(player)) {
        case ChestOffer::Free:
            ShowFreeClaim();
            return;
        case ChestOffer::Countdown:
            ShowCountdown();
            return;
        case ChestOffer::Advert:
            SetActive(claimInTime, false);
            if (btnClaim) btnClaim->gameObject().SetActive(true);
            SetActive(iconAds, true);
            startCountTime = false;
            return;
    }
}

void UIPopupFreeGold::OnClaim() {
    if (!dataManager || !dataManager->_player) return;
    PlayerModel& player = *dataManager->_player;
    const FreeChest chest = Chest();
    // A true result means the free claim has been used up, so the coins are paid exactly on this
    // branch. The advert icon then goes on because the next claim has to go through an advert.
    if (chest.ClaimFree(player)) {
        endTime = chest.EndTime(player);
        dataManager->OnCoinCurrencyChanged(rewardAmount, "FreeGold");
        ClampedGold();
        SetActive(iconAds, true);
        return;
    }
    if (player.freeGoldbyAds > 0) AdvertRewardListener::Request(Tolvane::ADTYPE::FREE_GOLD_HOME);
}

void UIPopupFreeGold::OnReward(Tolvane::ADTYPE type) {
    // Adverts for other placements can be reported here too, so the type is matched before
    // anything is claimed.
    if (type != Tolvane::ADTYPE::FREE_GOLD_HOME || !dataManager || !dataManager->_player) return;
    if (!Chest().ClaimAdvert(*dataManager->_player)) return;
    dataManager->OnCoinCurrencyChanged(rewardAmount, "FreeGold");
    ClampedGold();
    FillRewardAds();
}

void UIPopupFreeGold::ClampedGold() {
    SetActive(imgClose, false);
    SetActive(imgOpen, true);
    if (btnRewardPanel) btnRewardPanel->gameObject().SetActive(true);
    reward_reveal::Reset(Reward.get());
    reward_reveal::Play(Reward.get(), [] {
        if (SoundFX* sounds = SoundFX::Instance()) sounds->coinSnd();
    });
    // Counts the label up from 0 to rewardAmount, 5000 by default, in a quarter of a second. It is
    // display only; the callers have already paid the coins.
    TextExtension::DONumber(txtValue.get(), 0.25f, 0.0f, static_cast<float>(rewardAmount), {});
}

void UIPopupFreeGold::FillRewardAds() {
    // While advert claims remain the button stays as it is. When the last one is used,
    // freeGoldbyAds going from 1 to 0, the popup switches to the countdown.
    if (!dataManager || !dataManager->_player || dataManager->_player->freeGoldbyAds > 0) return;
    ShowCountdown();
}

void UIPopupFreeGold::OnCloseReward() {
    if (!Reward) return;
    engine::WeakRef<UIPopupFreeGold> self(this);
    // The panel stays up until the shrink ends, and only then does the chest go back to its closed
    // look. The popup may be gone by that time, hence the weak reference.
    engine::DOScale(*Reward, 0.0f, 0.25f).OnComplete([self] {
        if (!self) return;
        if (self->btnRewardPanel) self->btnRewardPanel->gameObject().SetActive(false);
        reward_reveal::Reset(self->Reward.get());
        SetActive(self->imgClose, true);
        SetActive(self->imgOpen, false);
        if (self->uiManager) self->uiManager->UpdateMoney();
    });
}

void UIPopupFreeGold::OnClose() {
    if (uiManager) uiManager->UpdateTopBar(false, {}, "", false, false);
    Hide();
}

void UIPopupFreeGold::Update() {
    if (!startCountTime || !dataManager || !dataManager->_player) return;
    PlayerModel& player = *dataManager->_player;
    const FreeChest chest = Chest();
    // ShowFreeClaim clears startCountTime, so the save happens once and later frames leave at the
    // first check.
    if (chest.CountdownOver(player)) {
        dataManager->Save(false);
        ShowFreeClaim();
        return;
    }
    if (txtTime) txtTime->SetText(chest.CountdownText(player));
}
