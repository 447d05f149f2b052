#pragma once

#include "game/frontend/kit/ad_types.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/garage/reward_subscription.h"
#include "game/frontend/screens/screen_links.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class CarManager;
class GameData;
class RouteFlowLink;
class UIManager;

// The garage screen: the bike list with the upgrade panel of the selected bike, over the
// garage stand.
class UIGarage : public PopupBase, public ScreenStartUp, public GarageDisplay {
public:
    engine::WeakRef<engine::Button> btnFreeGold;
    engine::WeakRef<CarManager> carManager;
    engine::WeakRef<engine::GameObject> popUpgradeFail;
    engine::WeakRef<engine::Button> btnCloseUpgradeFail;
    GameData* dataManager = nullptr;
    RouteFlowLink* routeController = nullptr;
    UIManager* uiManager = nullptr;

    void Init(GameData* data, RouteFlowLink* router, UIManager* manager) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnShowStart() override;

    // Home refills the list, selects the current bike and turns the camera home.
    void FillData() override;
    void ShowUpgradeFail();

private:
    void AddGoldReward();
    void OnClaimCoinReward(Tolvane::ADTYPE type);
    RewardSubscription reward_;
};
