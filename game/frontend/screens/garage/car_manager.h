#pragma once

#include <vector>

#include "game/frontend/screens/garage/ui_select_car.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class GameData;
class UIGarage;
class UIManager;
class UpgradeManager;

// The garage screen's bike list: an owned bike tapped becomes the current bike on the stand
// with its upgrade panel; a bike not owned opens the shop on it.
class CarManager : public engine::Component, public CarShopBase {
public:
    engine::Template Item;
    engine::WeakRef<engine::Transform> Content;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::RectTransform> contentPanel, viewPort;
    engine::WeakRef<UpgradeManager> upgradeManager;
    engine::WeakRef<engine::Text> txtCountBike;
    std::vector<engine::WeakRef<UISelectCar>> listUISelectCar;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    UIGarage* uiGarage = nullptr;
    engine::WeakRef<UISelectCar> currentCar;

    void InitCarList(GameData* data, UIManager* manager, UIGarage* garage);
    void FillData();
    void OnCarChange(UISelectCar* cell) override;
    void AutoScroll();

private:
    void OnSelectLastCar();
};
