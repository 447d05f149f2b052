/*
 * Declares the tabbed customise screen and its tab buttons. A button knows its type and reports it
 * to the screen, which finds the matching list and button by that type's number, so both vectors
 * must be filled in enum order.
 */
#pragma once

#include <string>
#include <vector>

#include "game/app/data/item_rules.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/garage/reward_subscription.h"
#include "game/frontend/screens/screen_links.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class GameData;
class RouteFlowLink;
class UICustomize;
class UICustomizeBase;
class UIManager;

// A tab button of the customise screen.
class UIButtonSelectCustomize : public engine::Component {
public:
    CustomizeType customizeType = CustomizeType::BodyColor;
    engine::WeakRef<engine::Button> btnSelectCustomize;
    // Shown in turn: OnSelected and OnNormal each switch one on and the other off.
    engine::WeakRef<engine::GameObject> onNormal, onSelected;
    // Not owned; set by Init, and taps do nothing while it is null.
    UICustomize* uiCustomize = nullptr;

    void Init(UICustomize* screen) { uiCustomize = screen; }
    void Start() override;
    void OnSelected();
    void OnNormal();
};

// The customise screen: body colour, wheels, helmet and clothes, one tab each, over the
// garage model, which shows what is tried on.
class UICustomize : public PopupBase, public ScreenStartUp {
public:
    engine::WeakRef<engine::Button> btnFreeGold;
    engine::WeakRef<engine::Button> btnBuyorNext;
    // Label of the large button, written by the open list through SetTextStatusButton.
    engine::WeakRef<engine::Text> txtBuyorEquip;
    std::vector<engine::WeakRef<UIButtonSelectCustomize>> listButtonSelectCustomize;
    std::vector<engine::WeakRef<UICustomizeBase>> listContentCustomize;  // by CustomizeType
    engine::WeakRef<engine::GameObject> popBuyFail;
    engine::WeakRef<engine::Button> btnCloseBuyFail;
    GameData* dataManager = nullptr;
    RouteFlowLink* routeController = nullptr;
    UIManager* uiManager = nullptr;
    // Home means no tab is open; it is set again whenever the screen starts to hide.
    CustomizeType currentCustomizeType = CustomizeType::Home;

    void Init(GameData* data, RouteFlowLink* router, UIManager* manager) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnShowStart() override;
    void _OnHideStart() override;

    void OnClickSelectShop(CustomizeType customizeType);
    void SetTextStatusButton(const std::string& text);
    void ShowBuyFail();
    // Null when the type has no entry or its list is gone.
    UICustomizeBase* List(CustomizeType type) const;

private:
    UIButtonSelectCustomize* TabButton(CustomizeType type) const;
    void ResetLastTab();
    void OnClick();
    // Held from OnEnable to OnDisable, so this screen pays free coins only while it is enabled.
    RewardSubscription reward_;
};
