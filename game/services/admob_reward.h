#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/frontend/kit/ad_types.h"
#include "platform/core/date_time.h"
#include "platform/services/adverts.h"

namespace Tolvane {

class AdsController;

// One rewarded slot: a waterfall of unit ids like the interstitial's; a show pays through
// its completion and the controller's reward event only when the player earned the reward.
class AdmobReward : public std::enable_shared_from_this<AdmobReward> {
public:
    RewardName rewardName = RewardName::None;
    bool preload = false;
    std::vector<std::string> rw_android;
    std::vector<std::string> rw_ios;  // kept for the other platform, never read here
    bool cappingFail = false;
    float cappingTime = 30.0f;
    int failCount = 0;
    std::string logPrefix = "[AdsController] ";
    std::string currentPlacement = "start";
    engine::FullScreenAdPtr rewardedAd;
    engine::DateTime timeLoad = engine::DateTime::MinValue();
    int rewardRetry = 0;
    bool isLoading = false;

    std::string Reward_name() const { return NameOf(rewardName); }
    bool IsReady() const { return rewardedAd && rewardedAd->CanShowAd(); }
    bool isShowing() const { return showing_; }

    void LoadAdmobReward(bool reset);
    void ShowAdmobReward(std::function<void()> onSuccess, std::string place);

    AdsController* controller = nullptr;  // set when the controller starts

private:
    void RegisterEventHandlers(const engine::FullScreenAdPtr& advert);
    void OnLoaded(engine::FullScreenAdPtr advert, const std::optional<engine::AdError>& error);
    void Ended();  // closed or failed: the sound, the reload
    void Log(const std::string& rest) const;

    bool showing_ = false;
};

}  // namespace Tolvane
