#pragma once

#include <vector>

#include "game/frontend/screens/multiplier_bar.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GameData;
class UIComplete;
class UIRewardComplete;

// One cell of the multiplier bar.
class RewardScaleItem : public engine::Component {
public:
    int scaleValue = 2;
};

// The advert-paid multiplier under the reward panel: a highlight sweeps over the cells while
// the bar is active; watching the advert pays the frozen cell's extra coins.
class RandomScaleReward : public engine::Component {
public:
    engine::WeakRef<UIComplete> uiComplete;
    std::vector<engine::WeakRef<RewardScaleItem>> rewardsUI;
    // One highlight per cell.
    std::vector<engine::WeakRef<engine::GameObject>> listImageSelect;
    engine::WeakRef<engine::Text> scaleText;
    float speed = 10.0f;
    int itemCount = 0;
    float startX = 0.0f, endX = 0.0f;
    engine::WeakRef<UIRewardComplete> uIRewardComplete;
    // Where the coins go, given with the screen's references; the data manager when not set.
    GameData* dataManager = nullptr;

    void Start() override;
    // Subscribes to earned rewards and runs the sweep unless the advert was already asked.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // A new result: `_rewardDefault` is the total already paid.
    void SetData(int _rewardDefault, UIRewardComplete* panel);
    // Freezes the highlight and asks for the advert.
    void OnWatchAdsClick();
    // An earned reward; only the multiplier's is acted on.
    void OnRewardComplete(int adType);

    const MultiplierBar& bar() const { return bar_; }

private:
    void ShowHighlight(int index);

    MultiplierBar bar_;
    int shownIndex_ = -1;
    engine::EventHandle rewardHandle_;
};
