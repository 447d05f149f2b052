/*
 * Declares the shop screen and its tab buttons. The shop finds a button by the type stored in it,
 * but finds content by position in a list, so the two lists need not share an order. Scene objects
 * are held by weak references and checked before use.
 */
#pragma once

#include <vector>

#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/garage/reward_subscription.h"
#include "game/frontend/screens/screen_links.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class CarShop;
class GameData;
class RouteFlowLink;
class UIManager;
class UIShop;
class UIShopBase;

// The shop's tabs; the game sells bikes only.
enum class ShopType { Cars = 0 };

// A tab button of the shop.
class UIButtonSelectShop : public engine::Component {
public:
    // Names the tab this button opens; TabButton searches by it, and the first match wins.
    ShopType shopType = ShopType::Cars;
    engine::WeakRef<engine::Button> btnSelectShop;
    engine::WeakRef<engine::GameObject> normalState, selectedState;
    // Null until Init, and a tap before then is ignored.
    UIShop* uiShop = nullptr;

    void Init(UIShop* shop) { uiShop = shop; }
    void Start() override;
    void OnNormal();
    void OnSelected();
};

// The bike shop screen.
class UIShop : public PopupBase, public ScreenStartUp, public CarShopLink {
public:
    engine::WeakRef<engine::Button> btnFreeGold;
    engine::WeakRef<engine::GameObject> popBuyFail;
    engine::WeakRef<engine::Button> btnCloseBuyFail;
    std::vector<engine::WeakRef<UIButtonSelectShop>> listButtonSelectShop;
    std::vector<engine::WeakRef<UIShopBase>> listContentShop;  // by ShopType
    engine::WeakRef<CarShop> carShop;
    GameData* dataManager = nullptr;
    RouteFlowLink* routeController = nullptr;
    UIManager* uiManager = nullptr;
    // The tab that the next click will hide. Every show of the screen resets it to Cars.
    ShopType currentShopType = ShopType::Cars;

    void Init(GameData* data, RouteFlowLink* router, UIManager* manager) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnShowStart() override;

    // The next show keeps the bike its caller chooses.
    void _showCarShop() override;
    void SelectCarFromGarage(int carId) override;
    void OnClickSelectShop(ShopType shopType);
    void ShowBuyFail();

private:
    // Gives null when no live button carries the type.
    UIButtonSelectShop* TabButton(ShopType type) const;
    UIShopBase* TabContent(ShopType type) const;
    void OnBack();
    void AddGoldReward();
    // Its handler captures this shop, so it is taken on enable and dropped on disable.
    RewardSubscription reward_;
};
