/*
 * Shows one upgradable stat and animates its number and bars. OnCarChange stores the new bike's
 * figures and calls FillData, which an upgrade calls again alone to move on from the values
 * already shown. Highlighting is separate: it runs a background sweep whose end reveals the gain
 * text, and OnNormal undoes it.
 */
#include "game/frontend/screens/garage/ui_upgrade_item.h"

#include "game/app/data/car_data.h"
#include "game/app/shared/text_extension.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/screens/garage/garage_rules.h"
#include "platform/core/format.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Tint(const engine::WeakRef<engine::Text>& text, const engine::Color& color) {
    if (text) text->SetColor(color);
}

}  // namespace

void UIUpgradeItem::Start() {
    BindButton(m_button.get(), [this] {
        if (onClickUpgrade) onClickUpgrade();
    });
    BindButton(rowButton.get(), [this] {
        if (onButtonClick) onButtonClick();
    });
    lastValue = 0.0f;
}

void UIUpgradeItem::OnCarChange(UpgradeItem* item, float scale, float upgradePrice, bool owned,
                                CurrencyType currency) {
    data = item;
    scaleValue = scale;
    price = upgradePrice;
    isOwner = owned;
    Show(MAX, owned);
    Show(iconCoin, currency == CurrencyType::Coin);
    Show(iconCash, currency == CurrencyType::Cash);
    // Back to zero, so another bike's number counts up from 0 and not from the previous bike's
    // value.
    lastValue = 0.0f;
    FillData();
}

void UIUpgradeItem::FillData() {
    if (!data) return;
    currentValue = data->GetcurrentValue(scaleValue);
    upgradeValue = data->GetUpgradeValue(scaleValue);
    TextExtension::DONumber(txtCurrent.get(), lastValue, currentValue, 0.3f, "#0", {});
    // Kept as the next start: after an upgrade from 120 to 126 the text counts from 120.
    lastValue = currentValue;
    const bool below = data->level < data->maxLevel;
    // The button needs both an owned bike and a level left to buy; the canUpgrade mark below looks
    // at the level alone.
    if (m_button) m_button->SetInteractable(below && isOwner);
    if (upgradeProgress) upgradeProgress->gameObject().SetActive(below && isOwner);
    Show(canUpgrade, below);
    if (txtUpgrade) txtUpgrade->SetText(GarageRules::UpgradeGain(*data, scaleValue));
    // At the top level there is no next price, so the text is left as it was.
    if (below && priceText) priceText->SetText(engine::ToString(price));
    const float fill = GarageRules::BarFill(currentValue);
    if (currentProgress) engine::DOFillAmount(*currentProgress, fill, 0.5f);
    // The preview bar runs a tenth of the full length ahead of the current one, capped at full:
    // 0.6 gives 0.7, and 0.95 gives 1.
    if (upgradeProgress) engine::DOFillAmount(*upgradeProgress, std::min(fill + 0.1f, 1.0f), 0.8f);
    if (slider) {
        // Stops a slide still under way, so that two tweens do not drive the slider at once.
        engine::Tweens::Kill(*slider);
        // The callback holds a weak reference because the slider may be destroyed before the tween
        // ends.
        engine::WeakRef<engine::Slider> bar = slider;
        engine::DOValue(*slider, fill, 0.5f).OnComplete([bar, fill] {
            if (bar) bar->SetValue(fill);
        });
    }
}

void UIUpgradeItem::OnHighlight() {
    const engine::Color black{0, 0, 0, 1};
    if (SelectedBg) {
        engine::Tweens::Kill(*SelectedBg);
        SelectedBg->gameObject().SetActive(true);
        SelectedBg->SetFillAmount(0.0f);
        engine::WeakRef<engine::Text> gain = txtUpgrade;
        engine::WeakRef<engine::Image> fill = sliderFill;
        engine::DOFillAmount(*SelectedBg, 1.0f, 0.4f).OnComplete([gain, fill] {
            if (gain) gain->gameObject().SetActive(true);
            if (fill) fill->SetColor({0, 1, 1, 1});
        });
    }
    // Hidden during the sweep; the completion above shows it again once the background is full.
    if (txtUpgrade) txtUpgrade->gameObject().SetActive(false);
    for (auto* text : {&txtTitle, &txtUpgrade, &txtCurrent}) Tint(*text, black);
    if (icon) icon->SetColor(black);
    if (currentValueBg) currentValueBg->SetColor(engine::Color::white());
}

void UIUpgradeItem::OnNormal() {
    const engine::Color white = engine::Color::white();
    if (SelectedBg) {
        // A sweep left running would end by showing the gain and colouring the bar on a row no
        // longer selected.
        engine::Tweens::Kill(*SelectedBg);
        SelectedBg->gameObject().SetActive(false);
    }
    if (txtUpgrade) txtUpgrade->gameObject().SetActive(false);
    for (auto* text : {&txtTitle, &txtUpgrade, &txtCurrent}) Tint(*text, white);
    if (icon) icon->SetColor(white);
    if (currentValueBg) currentValueBg->SetColor({0.5f, 0.5f, 0.5f, 1});
    if (sliderFill) sliderFill->SetColor(white);
}
