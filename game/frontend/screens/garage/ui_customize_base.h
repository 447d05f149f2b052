#pragma once

#include <vector>

#include "game/app/data/item_rules.h"
#include "game/frontend/screens/garage/reward_subscription.h"
#include "platform/math/rect.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class GameData;
class UICustomize;
class UICustomizeBase;
class UIManager;

// One item cell of a customise list.
class UISelectCustomizeBase : public engine::Component {
public:
    engine::WeakRef<engine::Button> m_button;
    engine::WeakRef<engine::Image> thumbColor;
    engine::WeakRef<engine::Text> txtStatus, txtPrice;
    engine::WeakRef<engine::GameObject> groupPrice;
    engine::WeakRef<engine::GameObject> iconCoin, iconCash, iconAds;
    engine::WeakRef<engine::GameObject> bgChoose, bgDefault, bgLock;
    ItemDataCarBase* itemData = nullptr;
    UICustomizeBase* itemUI = nullptr;

    void Start() override;
    void SetData(ItemDataCarBase* item, UICustomizeBase* list);
    void UpdateUIStatus();
    void UpdateProgressAdsCount();
};

// The body colour cells; nothing of their own.
class UISelectCustomizeColor : public UISelectCustomizeBase {};

// One customise tab's item list over its table. Tapping an owned item wears it at once;
// a locked one is tried on the model until the tab closes, and the screen's large button
// buys it.
class UICustomizeBase : public engine::Component {
public:
    engine::Template Item;
    engine::WeakRef<engine::Transform> Content;
    std::vector<engine::WeakRef<UISelectCustomizeBase>> listItem;
    engine::WeakRef<UISelectCustomizeBase> currentItem;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::RectTransform> contentPanel, viewPort;
    engine::WeakRef<engine::GameObject> BgBtnBuy, BgBtnRace;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    UICustomize* uiCustomize = nullptr;
    int currentItemOwnerIndex = 1;

    // The table this list shows.
    virtual CustomizeType kind() const = 0;

    virtual void Init(GameData* data, UIManager* manager, UICustomize* screen);
    void OnEnable() override;
    void OnDisable() override;
    virtual void EquipNewItem();
    virtual void Fill();
    virtual void ExecuteChange(ItemDataCarBase* item);
    virtual void OnSelectLastItem();
    virtual void UnLoadItem();
    virtual void AutoScroll();
    virtual void OnClaimItemReward(Tolvane::ADTYPE type);

    void OnShow();
    void OnHide();
    void OnCLickBuyorNext();
    void OnItemChange(UISelectCustomizeBase* cell);
    void UpdateUIBuyorEquipBtn();
    void OnBuySuccess();

protected:
    UISelectCustomizeBase* CellOf(int32_t id) const;
    // The kind's model operation on the garage with a table material.
    void PutOnModel(const std::string& materialPath) const;

private:
    void RefreshCells();
    RewardSubscription reward_;
};

class CustomizeColor : public UICustomizeBase {
public:
    CustomizeType kind() const override { return CustomizeType::BodyColor; }
};
class CustomizeWheel : public UICustomizeBase {
public:
    CustomizeType kind() const override { return CustomizeType::Wheel; }
};
class CustomizeHelmet : public UICustomizeBase {
public:
    CustomizeType kind() const override { return CustomizeType::Helmet; }
    // The helmet cell of `id` scrolled into view at once, and its rectangle.
    engine::Rect GetItem(int32_t id);
    void EquipSuccess() { EquipNewItem(); }
};
class CustomizeClothes : public UICustomizeBase {
public:
    CustomizeType kind() const override { return CustomizeType::Clothes; }
};
