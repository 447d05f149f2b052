/*
 * Declares a popup that is wired from outside: Init stores pointers it does not own, and
 * InitAction stores what the upgrade button will run.
 */
#pragma once

#include <functional>

#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/screen_links.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
}
class RouteFlowLink;

// Suggests upgrading the bike before a race it looks too slow for; its button leads on.
class UIPopupUpgradeNow : public PopupBase, public UpgradeNowTarget, public ScreenStartUp {
public:
    engine::WeakRef<engine::Button> btnClose, btnUpgrade;
    RouteFlowLink* routeController = nullptr;
    UIManager* uiManager = nullptr;
    std::function<void()> onUpgrade;

    void Init(GameData*, RouteFlowLink* router, UIManager* manager) override {
        routeController = router;
        uiManager = manager;
    }
    // A later call replaces the earlier action. With an empty function the upgrade button still
    // clicks and closes the popup.
    void InitAction(std::function<void()> action) override { onUpgrade = std::move(action); }
    void Start() override;

private:
    void OnUpgrade();
};
