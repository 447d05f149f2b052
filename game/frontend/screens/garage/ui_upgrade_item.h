#pragma once

#include <functional>

#include "game/app/data/enums.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
struct UpgradeItem;

// One stat row of the upgrade panel: title, value, bars, the gain of one more level and the
// row's own upgrade button. Tapping the row highlights it.
class UIUpgradeItem : public engine::Component {
public:
    engine::WeakRef<engine::Button> m_button;   // the row's upgrade button
    engine::WeakRef<engine::Button> rowButton;  // the row itself: selects it
    engine::WeakRef<engine::Image> SelectedBg;
    engine::WeakRef<engine::Text> txtTitle, txtUpgrade, txtCurrent;
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Image> currentValueBg;
    engine::WeakRef<engine::Image> currentProgress, upgradeProgress;
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::Image> sliderFill;
    engine::WeakRef<engine::Text> priceText;
    float maxValue = 300.0f;
    engine::WeakRef<engine::GameObject> canUpgrade;
    engine::WeakRef<engine::GameObject> MAX;
    engine::WeakRef<engine::GameObject> iconCoin, iconCash;
    float lastValue = 0.0f, currentValue = 0.0f, upgradeValue = 0.0f, scaleValue = 0.0f,
          price = 0.0f;
    bool isOwner = false;
    UpgradeItem* data = nullptr;
    std::function<void()> onButtonClick;
    std::function<void()> onClickUpgrade;

    void Start() override;

    void Init(std::function<void()> onSelect) { onButtonClick = std::move(onSelect); }
    void InitUpgrade(std::function<void()> onUpgrade) { onClickUpgrade = std::move(onUpgrade); }
    void OnCarChange(UpgradeItem* item, float scale, float upgradePrice, bool owned,
                     CurrencyType currency);
    void FillData();
    void OnUpgradeSucess() { FillData(); }  // spelling kept
    void OnHighlight();
    void OnNormal();
};
