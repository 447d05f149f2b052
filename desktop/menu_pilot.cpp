#include "desktop/menu_pilot.h"

#include <cstdio>

#include "game/app/flow/game_scenes.h"
#include "game/app/flow/route_controller.h"
#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/ui_language.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

std::string MenuPilot::CurrentScreen() {
    if (engine::Runtime::Current().scenes().GetSceneByName(GameScenes::kSplashScene))
        return "Splash";
    if (UILoading* loading = UILoading::instance();
        loading && loading->isShow && loading->gameObject().activeInHierarchy())
        return "Loading";
    const UIManager* ui = UIManager::Instance();
    if (!ui) return {};
    // The calendar opens over whatever screen is active, before home or the first race.
    if (const PopupBase* calendar = ui->popupDailyReward.get();
        calendar && calendar->isShow && calendar->gameObject().activeInHierarchy())
        return "DailyReward";
    if (ui->lastStateActive == UIGameState::NONE) return {};
    return std::string(UIGameStateName(ui->lastStateActive));
}

void MenuPilot::AfterFrame() {
    const std::string now = CurrentScreen();
    if (!now.empty() && now != screen_) {
        screen_ = now;
        screenSince_ = engine::Time::time();
        pressedHere_ = false;
        std::printf("screen: %s\n", screen_.c_str());
        std::fflush(stdout);
    }
    if (done_ || !settings_.presses) return;
    if (AnswerFirstRunPopup()) return;
    if (engine::Time::time() - screenSince_ < settings_.lookSeconds) return;
    const bool enough = settings_.races >= 0 && racesEnded_ >= settings_.races;
    if (enough && screen_ == "Home") {
        done_ = true;
        return;
    }
    // Enough races: only the way back home (and the calendar on it) is left to press.
    if (enough && screen_ != "Complete" && screen_ != "DailyReward") return;
    if (RouteController* router = RouteController::Instance()) Press(*router);
}

bool MenuPilot::AnswerFirstRunPopup() {
    const UIManager* ui = UIManager::Instance();
    if (!ui) return false;
    const auto up = [](const PopupBase* popup) {
        return popup && popup->isShow && popup->gameObject().activeInHierarchy();
    };
    auto* language = dynamic_cast<UILanguage*>(ui->pupSelectLanguage.get());
    auto* age = dynamic_cast<PupAge*>(ui->pupSelectAge.get());
    if (!up(language) && !up(age)) {
        popupSince_ = -1.0f;
        return false;
    }
    const float now = engine::Time::time();
    if (popupSince_ < 0.0f) popupSince_ = now;
    if (now - popupSince_ < settings_.lookSeconds) return true;
    if (up(language)) {
        std::printf("pilot: language\n");
        language->OnSelectLanguage(0);
        language->OnSaveLanguage();
    } else {
        std::printf("pilot: age\n");
        age->SetAge(0);
        age->OnChooseAge();
    }
    std::fflush(stdout);
    popupSince_ = -1.0f;
    return true;
}

void MenuPilot::Press(RouteController& router) {
    if (screen_ == "DailyReward") {
        // Once: the calendar is on its way out after the claim.
        if (pressedHere_) return;
        pressedHere_ = true;
        UIManager* ui = UIManager::Instance();
        if (auto* calendar =
                ui ? dynamic_cast<UIDailyRewardListView*>(ui->popupDailyReward.get()) : nullptr) {
            std::printf("pilot: claim the day\n");
            calendar->OnClaim();
        }
        screenSince_ = engine::Time::time();
        std::fflush(stdout);
        return;
    }
    if (screen_ == "Home" && !router.isOnRace()) {
        std::printf("pilot: race\n");
        if (!router.OnRace(EventsType::None)) {
            std::printf("pilot: the race was refused\n");
            done_ = true;
        }
        screenSince_ = engine::Time::time();
    } else if (screen_ == "Complete" && router.isOnRace()) {
        std::printf("pilot: continue\n");
        router.ShowHome();
        screenSince_ = engine::Time::time();
    }
    std::fflush(stdout);
}
