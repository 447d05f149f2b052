#pragma once

#include "game/frontend/kit/ui_anim_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RandomScaleReward;
class UIButtonAds;

// The reward panel of the result screen: racing points, level reward and experience counting
// up, the coins and cash picked up, and the advert-paid multiplier.
class UIRewardComplete : public UIAnimBase {
public:
    engine::WeakRef<engine::Button> adsBtn;
    engine::WeakRef<UIButtonAds> animAds;
    engine::WeakRef<engine::Text> txtPlayerReward, txtLevelReward, txtTotalReward, txtExpReward,
        coinCollected, cashCollected;
    engine::WeakRef<RandomScaleReward> randomScaleReward;
    int playerReward = 0, levelReward = 0, totalReward = 0, expReward = 0;

    void Start() override;
    void OnDisable() override;
    void _OnShowCompleted() override;

    void SetData(int _playerReward, int _levelReward, int _totalReward, int _exp,
                 int _coinCollected, int _cashCollected);
    // The counts, one after another, and the multiplier's sweep.
    void PlayAnimText();
    // The advert was watched: its button stays but no longer reacts.
    void OnWatchAdsSuccess();

private:
    void OnAdsClick();
    void StopCounts();
};
