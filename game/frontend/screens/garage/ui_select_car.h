#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
struct CarData;
class UISelectCar;

// A bike list that its cells report taps to.
class CarShopBase {
public:
    virtual ~CarShopBase() = default;
    virtual void OnCarChange(UISelectCar* cell) = 0;
};

// One bike cell of the garage list or the shop.
class UISelectCar : public engine::Component {
public:
    engine::WeakRef<engine::Button> btnSelectCar;
    engine::WeakRef<engine::Image> carThumb;
    engine::WeakRef<engine::GameObject> carLock;
    engine::WeakRef<engine::GameObject> bgChoose, bgDefault;
    engine::WeakRef<engine::Text> carName;
    CarShopBase* carShop = nullptr;
    CarData* carData = nullptr;

    void Start() override;

    void SetData(CarData* bike, CarShopBase* owner);
    void UpdateUnlockStatus(bool isOwner);
    void Active();
    void DeActive();
    void OnBuySuccess(CarData* bike);
};
