#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class GameData;
struct CarData;
struct UpgradeItem;

// One stat row of the shop's stat panel: the value counting up and its bar.
class UIInforItem : public engine::Component {
public:
    engine::WeakRef<engine::Text> txtCurrent;
    engine::WeakRef<engine::Slider> currentProgress;
    float maxValue = 300.0f;
    float lastValue = 0.0f, currentValue = 0.0f, scaleValue = 0.0f;
    UpgradeItem* data = nullptr;

    void OnCarChange(UpgradeItem* item, float scale);
};

// The shop's stat panel for the selected bike.
class InformationCar : public engine::Component {
public:
    engine::WeakRef<UIInforItem> speedInfor, accelInfor, brakeInfor, handlingInfor;
    engine::WeakRef<engine::Text> nameCar;
    GameData* dataManager = nullptr;
    CarData* currentCar = nullptr;

    void OnInit(GameData* data) { dataManager = data; }
    void OnSelectCar(CarData* bike);
};
