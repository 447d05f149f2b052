#include "desktop/menu_pilot.h"

#include <cstdio>

#include "desktop/pilot_shop.h"

#include "game/app/flow/game_scenes.h"
#include "game/app/flow/route_controller.h"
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
    if (!ui || ui->lastStateActive == UIGameState::NONE) return {};
    return std::string(UIGameStateName(ui->lastStateActive));
}

void MenuPilot::AfterFrame() {
    const std::string now = CurrentScreen();
    if (!now.empty() && now != screen_) {
        screen_ = now;
        screenSince_ = engine::Time::time();
        std::printf("screen: %s\n", screen_.c_str());
        std::fflush(stdout);
    }
    if (done_ || !settings_.presses) return;
    if (engine::Time::time() - screenSince_ < settings_.lookSeconds) return;
    const bool enough = settings_.races >= 0 && racesEnded_ >= settings_.races;
    if (enough && screen_ == "Home") {
        done_ = true;
        std::printf("pilot: balance %s\n", PilotShop::Balance().c_str());
        std::fflush(stdout);
        return;
    }
    // Enough races: only the way back home is left to press.
    if (enough && screen_ != "Complete") return;
    if (RouteController* router = RouteController::Instance()) Press(*router);
}

void MenuPilot::Press(RouteController& router) {
    if (screen_ == "Home" && !router.isOnRace()) {
        // What a player saving up does first: one purchase when one is affordable.
        if (const std::string bought = PilotShop::BuyOne(); !bought.empty())
            std::printf("pilot: bought %s, %s\n", bought.c_str(), PilotShop::Balance().c_str());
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
