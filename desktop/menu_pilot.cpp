/*
 * Drives the game's menus by reading the UI each frame and firing button handlers. AfterFrame
 * first names the present screen and popup and prints changes, then, when pressing is on and the
 * look time has passed, answers the popup or else the screen. The names link the two halves:
 * PressPopup and PressScreen branch on popup_ and screen_, so a name changed in CurrentScreen or
 * CurrentPopup must be changed there too. Said restarts the wait, which spaces the presses.
 * RaceEnded has to be called from outside, as racesEnded_ decides when the pilot stops.
 */
#include "desktop/menu_pilot.h"

#include <cstdio>

#include "desktop/pilot_shop.h"
#include "game/app/data/game_data.h"
#include "game/app/flow/game_scenes.h"
#include "game/app/flow/route_controller.h"
#include "game/frontend/screens/garage/ui_popup_upgrade_now.h"
#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_language.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_rate.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_select_level.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"

namespace {

bool Up(const PopupBase* popup) {
    return popup && popup->isShow && popup->gameObject().activeInHierarchy();
}

}  // namespace

// The order matters: splash and loading come before the rest, and the calendar is tested before
// lastStateActive, which names the screen beneath it. Empty means no screen can be named, and
// AfterFrame then keeps the previous one.
std::string MenuPilot::CurrentScreen() {
    if (engine::Runtime::Current().scenes().GetSceneByName(GameScenes::kSplashScene))
        return "Splash";
    if (UILoading* loading = UILoading::instance();
        loading && loading->isShow && loading->gameObject().activeInHierarchy())
        return "Loading";
    const UIManager* ui = UIManager::Instance();
    if (!ui) return {};
    // The calendar opens over whatever screen is active, before home or the first race.
    if (Up(ui->popupDailyReward.get())) return "DailyReward";
    if (ui->lastStateActive == UIGameState::NONE) return {};
    return std::string(UIGameStateName(ui->lastStateActive));
}

// With several popups up the first match wins, and PressPopup answers only that one.
std::string MenuPilot::CurrentPopup(const UIManager& ui) {
    if (Up(dynamic_cast<UILanguage*>(ui.pupSelectLanguage.get()))) return "Language";
    if (Up(dynamic_cast<PupAge*>(ui.pupSelectAge.get()))) return "Age";
    if (Up(ui.popupLevelUp.get())) return "LevelUp";
    if (Up(ui.popupSelectMap.get())) return "SelectMap";
    if (Up(ui.popupBuyCar.get())) return "BuyCar";
    if (Up(ui.popupRate.get())) return "Rate";
    if (Up(ui.popupUpgradeNow.get())) return "UpgradeNow";
    if (Up(dynamic_cast<UIPopupSpin*>(ui.popupSpin.get()))) return "Spin";
    return {};
}

void MenuPilot::AfterFrame() {
    const std::string now = CurrentScreen();
    if (!now.empty() && now != screen_) {
        screen_ = now;
        lastPress_ = engine::Time::time();
        pressedHere_ = false;
        std::printf("screen: %s\n", screen_.c_str());
        std::fflush(stdout);
    }
    UIManager* ui = UIManager::Instance();
    const std::string popup = ui ? CurrentPopup(*ui) : std::string();
    // A popup closing also lands here: no name is printed, but the screen behind it gets its full
    // look time.
    if (popup != popup_) {
        popup_ = popup;
        lastPress_ = engine::Time::time();
        if (!popup_.empty()) std::printf("popup: %s\n", popup_.c_str());
        std::fflush(stdout);
    }
    // Screens and popups are still printed above when the pilot is done or does not press.
    if (done_ || !settings_.presses || !ui) return;
    // With lookSeconds 1.0, a screen that appeared at 12.0 is pressed at 13.0 at the earliest, in
    // game time.
    if (engine::Time::time() - lastPress_ < settings_.lookSeconds) return;
    // False both without a popup and when its button cannot be pressed yet; the check of popup_
    // below tells the two apart.
    if (PressPopup(*ui)) return;
    if (!popup_.empty()) return;  // a popup the pilot cannot answer: wait for it
    if (RouteController* router = RouteController::Instance()) PressScreen(*router, *ui);
}

void MenuPilot::Said(const char* what) {
    std::printf("pilot: %s\n", what);
    std::fflush(stdout);
    lastPress_ = engine::Time::time();
}

bool MenuPilot::Press(engine::Button* button, const char* what) {
    // A refusal leaves lastPress_ alone, so the next frame tries again without a new wait.
    if (!button || !button->gameObject().activeInHierarchy() || !button->interactable())
        return false;
    // Said before the handler runs, so the line comes ahead of anything the handler prints.
    Said(what);
    button->onClick.Invoke();
    return true;
}

bool MenuPilot::PressPopup(UIManager& ui) {
    // The first start's choices, made as a player would: the first language, the first age.
    if (auto* language = dynamic_cast<UILanguage*>(ui.pupSelectLanguage.get());
        popup_ == "Language" && language) {
        Said("language");
        language->OnSelectLanguage(0);
        language->OnSaveLanguage();
        return true;
    }
    if (auto* age = dynamic_cast<PupAge*>(ui.pupSelectAge.get()); popup_ == "Age" && age) {
        Said("age");
        age->SetAge(0);
        age->OnChooseAge();
        return true;
    }
    if (popup_ == "LevelUp") return Press(ui.popupLevelUp->closeBtn.get(), "level up");
    if (popup_ == "SelectMap") {
        // popup_ comes from this frame's CurrentPopup, which names this popup only if its pointer
        // is set, so it is used unchecked here, as for LevelUp and BuyCar.
        UIPopupSelectMap& maps = *ui.popupSelectMap;
        return !maps.listItemMap.empty() && maps.listItemMap.front() &&
               Press(maps.listItemMap.front()->btnSelectMap.get(), "map");
    }
    if (popup_ == "BuyCar") return Press(ui.popupBuyCar->btnClose.get(), "no new bike");
    if (auto* upgrade = dynamic_cast<UIPopupUpgradeNow*>(ui.popupUpgradeNow.get());
        popup_ == "UpgradeNow" && upgrade)
        return Press(upgrade->btnClose.get(), "upgrade later");
    // The wheel home offers with a free spin: closed for later, as the race button is behind it.
    if (auto* wheel = dynamic_cast<UIPopupSpin*>(ui.popupSpin.get()); popup_ == "Spin" && wheel)
        return Press(wheel->btnClose.get(), "wheel later");
    if (popup_ == "Rate") {
        auto* rate = dynamic_cast<UIPopupRate*>(ui.popupRate.get());
        return rate && Press(rate->ignoreBtn.get(), "rate later");
    }
    return false;
}

void MenuPilot::PressScreen(RouteController& router, UIManager& ui) {
    // With races 2 this turns true after the second result; with 0 it is true from the start, and
    // with -1 never.
    const bool enough = settings_.races >= 0 && racesEnded_ >= settings_.races;
    if (screen_ == "DailyReward") {
        // Once: the calendar is on its way out after the claim.
        if (pressedHere_) return;
        pressedHere_ = true;
        if (auto* calendar = dynamic_cast<UIDailyRewardListView*>(ui.popupDailyReward.get())) {
            Said("claim the day");
            calendar->OnClaim();
        }
        return;
    }
    if (screen_ == "Home" && !router.isOnRace()) {
        // Stopping waits for home, so the last race's result screen is still played through.
        if (enough) {
            done_ = true;
            std::printf("pilot: balance %s\n", PilotShop::Balance().c_str());
            std::fflush(stdout);
            return;
        }
        // What a player saving up does first: one purchase when one is affordable.
        if (shoppedAfter_ != racesEnded_) {
            // Noted before buying, so a visit with nothing affordable is not repeated until
            // another race ends. The initial -1 differs from 0, which allows a purchase before the
            // first race.
            shoppedAfter_ = racesEnded_;
            if (const std::string bought = PilotShop::BuyOne(); !bought.empty()) {
                const std::string said = "bought " + bought + ", " + PilotShop::Balance();
                Said(said.c_str());
                return;
            }
        }
        UIHome* home = ui.uiHome.get();
        Press(home ? home->btnRace.get() : nullptr, "race");
    } else if (screen_ == "SelectLevel" && !enough) {
        UISelectLevel* select = ui.uiSelectLevel.get();
        if (!select || !select->dataManager) return;
        if (Up(select->popupSelectMode.get())) {
            const ModeLevelData* current = select->dataManager->currentMode();
            // Picks the cell whose mode id equals the current mode's; without a match nothing is
            // pressed and the next frame looks again.
            for (const auto& cell : select->popupSelectMode->listBtnSelectMode)
                if (cell && current && cell->modeData && cell->modeData->id == current->id)
                    Press(cell->btnSelectMode.get(), "mode");
        } else if (Up(select->popupSelectLevel.get())) {
            // A slow bike's first tap only suggests an upgrade; the next one starts the race.
            UIButtonSelectLevel* card = select->popupSelectLevel->lastLevel.get();
            Press(card ? card->btnSelectLevel.get() : nullptr, "level");
        }
    } else if (screen_ == "Complete" && router.isOnRace()) {
        UIComplete* complete = ui.uiComplete.get();
        if (!complete) return;
        // The first press shows the rewards; then home when enough races have run, else on.
        if (enough && complete->checkCompleteFirst)
            Press(complete->btnHome.get(), "home");
        else
            Press(complete->btnContinue.get(), "continue");
    }
}
