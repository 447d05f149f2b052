/*
 * Stores the screen's collaborators and, on each opening, sets the top bar with a back button that
 * leads home.
 */
#include "game/frontend/ui_setting.h"

#include "game/frontend/ui_manager.h"

void UISetting::Init(DataManager* data, RouteController* router, UIManager* ui) {
    dataManager = data;
    routeController = router;
    uiManager = ui;
}

void UISetting::_OnShowStart() {
    UIManager* ui = uiManager ? uiManager : UIManager::Instance();
    if (!ui) return;
    ui->UpdateTopBar(
        true,
        [] {
            // The root is looked up at click time, so the action holds no pointer to this screen.
            if (UIManager* root = UIManager::Instance()) root->SetUIActive(UIGameState::Home);
        },
        std::string(UIGameStateName(state)), false, true);
}
