#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GameData;
class RadarChartUI;
class UIGarage;
class UIManager;
class UIUpgradeItem;
struct CarData;

// The garage screen's upgrade panel for the bike selected in its list: four stat rows, the
// radar chart and one large upgrade button for the highlighted row.
class UpgradeManager : public engine::Component {
public:
    engine::WeakRef<engine::Text> nameCar;
    engine::WeakRef<UIUpgradeItem> speedUpgrade, accelUpgrade, brakeUprade, handlingUpgrade;
    engine::WeakRef<RadarChartUI> radarChartUI;
    engine::WeakRef<engine::Button> btnUpgrade;
    engine::WeakRef<engine::GameObject> iconCredit, iconToken;
    engine::SpritePtr bgStatic, bgMax;
    engine::WeakRef<engine::Text> txtValue;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    UIGarage* uiGarage = nullptr;
    CarData* currentCar = nullptr;
    int currentUpgradeType = -1;
    bool checkCanUpgrade = false;

    void Start() override;

    void OnInit(GameData* data, UIManager* manager, UIGarage* garage);
    void OnSelectCar(CarData* bike);
    void OnSpeedClick() { Upgrade(0); }
    void OnAccelClick() { Upgrade(1); }
    void OnBrakeClick() { Upgrade(2); }
    void OnHandlingClick() { Upgrade(3); }
    void ShowSelectedBtn(int type);

private:
    UIUpgradeItem* Row(int type) const;
    void SetupBtnUpgradeData(int type);
    void Upgrade(int stat);
};
