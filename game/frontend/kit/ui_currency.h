#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Text;
}

// The coin and cash counters of the top bar; a new balance counts up (or down) from the one
// shown last.
class UICurrency : public engine::Component {
public:
    static constexpr float kCountSeconds = 0.25f;

    engine::WeakRef<engine::Text> coinValueText;
    engine::WeakRef<engine::Text> cashValueText;

    // Each changes its counter only when `value` differs from the value shown last.
    void UpdateCoinValue(int value);
    void UpdateCashValue(int value);

    int currentCoin() const { return _currentCoin; }
    int currentCash() const { return _currentCash; }

private:
    void SetCurrentCoin(int value);
    void SetCurrentCash(int value);
    static void Count(engine::Text* text, int from, int to);

    int _currentCoin = 0;
    int _currentCash = 0;
};
