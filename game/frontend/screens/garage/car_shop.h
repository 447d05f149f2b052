#pragma once

#include <vector>

#include "game/app/data/enums.h"
#include "game/frontend/screens/garage/reward_subscription.h"
#include "game/frontend/screens/garage/ui_select_car.h"
#include "platform/math/rect.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class GameData;
class InformationCar;
class UIManager;
class UIShop;

// Base of a shop tab's content.
class UIShopBase : public engine::Component {
public:
    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::RectTransform> contentPanel, viewPort;

    void OnDisable() override;
    virtual void OnShow();
    virtual void FillData() {}
    virtual void AutoScroll() {}
    void OnHide();
};

// The shop's bike tab: the bikes not owned yet, the stat panel of the selected one and a buy
// button that acts by the bike's unlock kind.
class CarShop : public UIShopBase, public CarShopBase {
public:
    engine::WeakRef<engine::Button> btnNext, btnBuy;
    engine::WeakRef<engine::GameObject> groupBtnBuy, Daily;
    engine::WeakRef<engine::GameObject> iconCoin, iconCash, iconAds;
    engine::WeakRef<engine::Text> txtPrice, txtDaily;
    engine::Template Item;
    engine::WeakRef<engine::Transform> Content;
    engine::WeakRef<engine::Text> txtCount;
    int currentUnlockCar = 0;
    engine::WeakRef<InformationCar> inforCar;
    std::vector<engine::WeakRef<UISelectCar>> listUISelectCar;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    UIShop* uiShop = nullptr;
    engine::WeakRef<UISelectCar> currentCar;
    bool autoLoad = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitCarList(GameData* data, UIManager* manager, UIShop* shop);
    void FillData() override;
    void OnShow() override;
    void AutoScroll() override;
    void OnCarChange(UISelectCar* cell) override;
    void SelectCarFromGarage(int carId);
    void resetCurrentCar();
    void OnBuy();
    void OnNext();
    // The cell of bike `id` scrolled into view at once, and its rectangle.
    engine::Rect GetCarBuyID(int id);
    bool canShow() const { return !listUISelectCar.empty(); }

private:
    void OnSelectLastCar();
    void OnSelectCar(CarData* bike);
    void UpdateUIBuyBtn();
    void Unlocked(CarData* bike, bool paid);
    void OnClaimCarReward(Tolvane::ADTYPE type);
    RewardSubscription reward_;
};
