/*
 * Animates two balances, each from the last value set to the new one.
 */
#include "game/frontend/kit/ui_currency.h"

#include "game/app/shared/text_extension.h"
#include "platform/ui/text.h"

void UICurrency::UpdateCoinValue(int value) {
    if (value != _currentCoin) SetCurrentCoin(value);
}

void UICurrency::UpdateCashValue(int value) {
    if (value != _currentCash) SetCurrentCash(value);
}

void UICurrency::SetCurrentCoin(int value) {
    Count(coinValueText.get(), _currentCoin, value);
    // Stored at once, even without a text, and only after Count has used the old value. A change
    // during a count therefore starts from that count's target.
    _currentCoin = value;
}

void UICurrency::SetCurrentCash(int value) {
    Count(cashValueText.get(), _currentCash, value);
    _currentCash = value;
}

void UICurrency::Count(engine::Text* text, int from, int to) {
    if (!text) return;
    TextExtension::DONumber(text, static_cast<float>(from), static_cast<float>(to), kCountSeconds,
                            "#0", {});
}
