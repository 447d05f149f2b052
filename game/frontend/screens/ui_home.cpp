/*
 * Connects the hub's buttons to the screen changes and popups of UIManager and refreshes what the
 * hub shows. Init hands over the manager, garage and data, and has to come before the screen is
 * shown for the refresh to have anything to work with. Start binds the buttons once, and
 * _OnShowStart renews the top bar, garage display, badge and event buttons on showing. The name
 * and level are separate: they change when UpdateInfoPlayer is called.
 */
#include "game/frontend/screens/ui_home.h"

#include <string>

#include "game/app/data/game_data.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/screens/home_rules.h"
#include "game/frontend/screens/screen_links.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

void UIHome::Init(UIManager* manager, PopupBase* garage, GameData* data) {
    uiManager = manager;
    uiGarage = garage;
    dataManager = data;
}

void UIHome::Start() {
    BindButton(btnRace.get(), [this] { OnSelectMode(); });
    BindButton(btnEventE.get(), [this] { OnEventE(); });
    BindButton(btnEventF.get(), [this] { OnEventF(); });
    BindButton(btnDailyReward.get(), [this] { OnDailyReward(); });
    BindButton(btnFreeGold.get(), [this] { OnFreeGold(); });
    BindButton(btnSpin.get(), [this] { OnSpin(); });
    BindButton(btnSetting.get(), [this] { OnSetting(); });
    BindButton(btnShop.get(), [this] { OnShop(); });
    // The cash offer has no screen of its own; it leads to the shop like btnShop.
    BindButton(btnCashOffer.get(), [this] { OnShop(); });
    BindButton(btnCustomize.get(), [this] { OnCustomize(); });
    BindButton(btnGarage.get(), [this] { OnGarage(); });
    BindButton(btnFlipImage.get(), [this] { OnFlipImage(); });
}

void UIHome::_OnShowStart() {
    if (uiManager) {
        uiManager->UpdateTopBar(false, {}, std::string(UIGameStateName(state)), false, false);
        uiManager->ShowTopBar({});
        UIManager* manager = uiManager;
        // Captures the manager and not this screen, so a later press in the top bar does not
        // depend on the home screen still existing.
        manager->OnShopTopBar([manager] { manager->SetUIActive(UIGameState::Shop); });
        manager->UpdateMoney();
    }
    // uiGarage is typed as a plain popup. The cast gives null when it is unset or does not
    // implement GarageDisplay, and the refill is then skipped.
    if (auto* garage = dynamic_cast<GarageDisplay*>(uiGarage.get())) garage->FillData();
    // Without data the badge and the event buttons keep the state they already had.
    if (!dataManager) return;
    if (FlipImageRedDot && dataManager->_player)
        FlipImageRedDot->SetActive(dataManager->_player->freeFlipImage > 0);
    if (btnEventE)
        btnEventE->gameObject().SetActive(
            HomeRules::EventButtonShown(dataManager->eventELevelDatas.statusEvent));
    if (btnEventF)
        btnEventF->gameObject().SetActive(
            HomeRules::EventButtonShown(dataManager->eventFLevelDatas.statusEvent));
}

void UIHome::UpdateInfoPlayer() {
    if (!dataManager || !dataManager->_player) return;
    PlayerModel& player = *dataManager->_player;
    if (txtPlayerName) {
        txtPlayerName->SetText("");
        // A missing name and an empty one count alike. The generated name goes into the player
        // record, so the next call finds it and does not draw another.
        if (!player.playerName || player.playerName->empty())
            // Kept in the record in memory; written with its next save.
            player.playerName =
                HomeRules::GeneratedPlayerName(random ? *random : engine::GlobalRandom());
        txtPlayerName->SetText(*player.playerName);
    }
    if (txtPlayerLevel) txtPlayerLevel->SetText(std::to_string(player.playerLevel));
}

void UIHome::OnSelectMode() {
    if (SoundFX* sounds = SoundFX::Instance()) sounds->buttonRaceSnd();
    Open(UIGameState::SelectLevel);
}

void UIHome::OnDailyReward() {
    if (uiManager) uiManager->ShowDailyLogin({});
}
void UIHome::OnFreeGold() {
    if (uiManager) uiManager->ShowFreeGold({});
}
void UIHome::OnSpin() {
    if (uiManager) uiManager->ShowSpin({});
}
void UIHome::OnSetting() {
    Open(UIGameState::Setting);
}
void UIHome::OnShop() {
    Open(UIGameState::Shop);
}
void UIHome::OnCustomize() {
    Open(UIGameState::Customize);
}
void UIHome::OnGarage() {
    Open(UIGameState::Garage);
}
void UIHome::OnFlipImage() {
    Open(UIGameState::FlipImage);
}
void UIHome::OnEventE() {
    Open(UIGameState::EventE);
}
void UIHome::OnEventF() {
    Open(UIGameState::EventF);
}

// Shared way out to the other screens; without a manager a press does nothing.
void UIHome::Open(UIGameState target) {
    if (uiManager) uiManager->SetUIActive(target);
}
