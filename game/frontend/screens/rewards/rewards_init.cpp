/*
 * Gives the reward screens the game data, the UI manager and, where they take one, the current
 * route link. Popups come from the manager's own fields and full screens from its table by id; one
 * that is absent or of another class is skipped. It has to run after the manager holds the
 * screens, since it looks them up only once.
 */
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/screens/rewards/rewards_ui_builder.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_events.h"
#include "game/frontend/screens/rewards/ui_flip_image.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/ui_manager.h"

void InitRewardScreens(UIManager& manager) {
    auto registered = [&manager](UIGameState id) -> PopupBase* {
        // A search with [] would add an empty entry for an id that is not registered.
        const auto found = manager.gameStatesUI.find(id);
        return found == manager.gameStatesUI.end() ? nullptr : found->second.get();
    };
    GameData* data = manager._dataManager;
    RouteFlowLink* router = RouteFlowLink::Current();
    if (auto* calendar = dynamic_cast<UIDailyRewardListView*>(manager.popupDailyReward.get()))
        calendar->Init(data, router, &manager);
    if (auto* cards = dynamic_cast<UIFlipImage*>(registered(UIGameState::FlipImage)))
        cards->Init(data, &manager);
    // One class serves both events, so each screen gets the same Init.
    for (UIGameState id : {UIGameState::EventE, UIGameState::EventF})
        if (auto* screen = dynamic_cast<UIEvents*>(registered(id)))
            screen->Init(data, router, &manager);
    if (auto* wheel = dynamic_cast<UIPopupSpin*>(manager.popupSpin.get()))
        wheel->InitGacha(data, router, &manager);
    if (auto* chest = dynamic_cast<UIPopupFreeGold*>(manager.popupFreeGold.get()))
        chest->Init(data, &manager);
}
