#pragma once

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class GameData;
class UIScaleAnimBase;

// Opened by the router on the way back to a menu after the player's level rose: pays the
// pending level-up reward when prepared, then stamps the level badge, counts the level up and
// reveals the coins, then the cash.
class UIPopupLevelUp : public PopupBase {
public:
    engine::WeakRef<engine::Text> levelText;
    engine::WeakRef<engine::GameObject> coinGroup;
    engine::WeakRef<engine::Image> RewardCoin;
    engine::WeakRef<engine::Text> coinText;
    engine::WeakRef<engine::GameObject> cashgroup;
    engine::WeakRef<engine::Image> RewardCash;
    engine::WeakRef<engine::Text> cashText;
    engine::WeakRef<UIScaleAnimBase> levelAnim;
    engine::WeakRef<engine::Text> levelAnimText;
    engine::WeakRef<engine::Button> closeBtn;
    GameData* dataManager = nullptr;
    // The level shown last.
    int lastLevel = 1;
    int currentCoinReward = 0;
    int currentCashReward = 0;

    void StartGame(GameData* data);
    // Before each show: resets the display and pays the pending reward.
    void PrepareShow();
    void _OnShowCompleted() override;
    // Stops the counts and reveals where they are.
    void OnDisable() override;

private:
    int playerLevel() const;
    void AfterBadge();
    // Reveals the reward's group, then counts it; `then` runs after the count.
    void Reveal(engine::GameObject* group, engine::Image* icon, engine::Text* text, int amount,
                Action then);
};
