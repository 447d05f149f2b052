#pragma once

#include "game/frontend/kit/ad_types.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/buy_car_offer.h"
#include "platform/core/event.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AdsGateway;
class GameData;
class UIManager;
struct CarData;

// After a normal race: the offer of the next bike, for its price, for adverts, or free. The
// bike is obtained at most once per offer.
class UIPopupBuyCar : public PopupBase {
public:
    engine::WeakRef<engine::Button> btnClose;
    engine::WeakRef<engine::Image> thumbCar;
    engine::WeakRef<engine::Button> btnBuyAds;
    engine::WeakRef<engine::GameObject> iconAds;
    engine::WeakRef<engine::Text> txtBuyAds;
    engine::WeakRef<engine::Button> btnBuy;
    engine::WeakRef<engine::GameObject> iconCoin, iconCash;
    engine::WeakRef<engine::Text> txtPrice;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    // The result screen's continue rule, run once the bike is obtained.
    Action uiCompleteNext;
    CarData* currentCar = nullptr;
    // No bike to offer.
    bool currentCarNull = false;

    void Init(GameData* data, UIManager* manager);
    // Looks for the bike to offer; `nextAction` is the result screen's continue rule.
    void SetData(Action nextAction);

    void Start() override;
    // The advert reward counts only while the popup is up.
    void OnEnable() override;
    void OnDisable() override;
    void _OnHideStart() override;

    void OnBuyAds();
    void OnBuy();
    void OnClose();
    void OnRewardComplete(Tolvane::ADTYPE type);

private:
    void ShowLayout();
    void Obtained();

    BuyCarOffer offer_;
    AdsGateway* adsSubscribed_ = nullptr;
    engine::EventHandle rewardHandle_;
};
