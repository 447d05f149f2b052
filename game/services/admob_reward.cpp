/*
 * Loads one rewarded advert at a time by walking a list of unit ids, shows it on request, and asks
 * for the next when it ends if preloading is on. A failed load calls the loader again with the
 * next id, while a success stores the advert and hooks up its events. These steps share the stored
 * advert, the retry index and the isLoading and showing_ flags. Nothing loads or shows until the
 * controller pointer is set. Callbacks hold the slot weakly, so a late one does nothing once the
 * slot is gone.
 */
#include "game/services/admob_reward.h"

#include "game/services/ad_waterfall.h"
#include "game/services/admob_inter.h"
#include "game/services/ads_controller.h"
#include "game/services/firebase_logger.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Tolvane {

namespace {}  // namespace

void AdmobReward::Log(const std::string& rest) const {
    if (controller && controller->logDebug)
        engine::Log::Info(logPrefix + "Admob " + Reward_name() + rest);
}

// With reset true the walk starts again at the first id, and the call is refused while a load or a
// show is under way. The retry after a failure passes false, because isLoading is still true then
// and a reset would be turned away.
void AdmobReward::LoadAdmobReward(bool reset) {
    if (!controller || controller->DisabledAds() || !controller->UseAdmobReward()) return;
    if (reset && (isLoading || showing_)) return;
    if (reset) rewardRetry = 0;
    engine::AdvertService* sdk = controller->Sdk();
    const std::optional<std::string> next = NextUnitId(
        rw_android, rewardRetry, cappingFail, failCount, timeLoad, cappingTime, sdk, isLoading);
    if (!next) return;
    const std::string& id = *next;
    isLoading = true;
    timeLoad = engine::CurrentClock().Now();
    // The old advert goes before the new request is made, so IsReady gives false from here until a
    // load succeeds.
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = nullptr;
    Log(" load");
    FirebaseLogger::RewardCall(Reward_name(), "");
    std::weak_ptr<AdmobReward> weak = weak_from_this();
    sdk->LoadFullScreen(engine::AdFormat::Rewarded, TrimmedUnitId(id),
                        [weak](engine::FullScreenAdPtr advert, const auto& error) {
                            if (auto self = weak.lock()) self->OnLoaded(std::move(advert), error);
                        });
}

void AdmobReward::OnLoaded(engine::FullScreenAdPtr advert,
                           const std::optional<engine::AdError>& error) {
    if (!controller) return;
    if (!advert || error) {
        const engine::AdError failure = error.value_or(engine::AdError{0, "no advert"});
        Log(" load fail, message: " + failure.message);
        FirebaseLogger::RewardCallFail(Reward_name(), std::to_string(failure.code), "");
        ++failCount;
        // With three ids the index goes 0, 1, 2, and a failure at 2 ends the round and tells the
        // controller once, though failCount has risen three times. The size is cast before the
        // subtraction, so an empty list gives -1 and no retry.
        if (rewardRetry < static_cast<int>(rw_android.size()) - 1) {
            ++rewardRetry;
            LoadAdmobReward(false);
        } else {
            isLoading = false;
            controller->LoadRewardFail(rewardName);
        }
        return;
    }
    rewardedAd = std::move(advert);
    isLoading = false;
    failCount = 0;
    Log(" load success");
    controller->LoadRewardSuccess(rewardName);
    FirebaseLogger::RewardReady(Reward_name(), "");
    RegisterEventHandlers(rewardedAd);
}

void AdmobReward::ShowAdmobReward(std::function<void()> onSuccess, std::string place) {
    if (!controller || controller->DisabledAds() || !controller->UseAdmobReward()) return;
    if (showing_) {
        Log(" already on screen");  // the advert on screen keeps its reward
        return;
    }
    if (place.empty()) place = Reward_name();
    currentPlacement = place;
    FirebaseLogger::RewardShow(Reward_name(), place, controller->CurrentLevel(),
                               controller->CurrentMode());
    if (IsReady()) {
        // Set before Show, so a second request is refused even before the opened event arrives,
        // and Ended has a show to end.
        showing_ = true;
        controller->MuteGameSound();
        std::weak_ptr<AdmobReward> weak = weak_from_this();
        // Payment hangs on this callback and not on the close event. When no advert is ready,
        // onSuccess is dropped without being run.
        rewardedAd->Show([weak, onSuccess = std::move(onSuccess)] {
            auto self = weak.lock();
            if (!self || !self->controller) return;
            if (onSuccess) onSuccess();
            self->controller->RewardShowSuccess(self->rewardName);
        });
        return;
    }
    // This one event passes the mode where the others pass the level, and the level after it.
    FirebaseLogger::RewardShowNotReady(Reward_name(), place, controller->CurrentMode(),
                                       controller->CurrentLevel());
    controller->RewardNotReady(rewardName);
    if (preload) LoadAdmobReward(true);
}

void AdmobReward::RegisterEventHandlers(const engine::FullScreenAdPtr& advert) {
    std::weak_ptr<AdmobReward> weak = weak_from_this();
    // The slot is looked up twice, at the event and again inside the action, because the
    // controller may queue the action to run later.
    auto later = [weak](std::function<void(AdmobReward&)> handler) {
        auto self = weak.lock();
        if (!self || !self->controller) return;
        self->controller->ExecuteAction([weak, handler = std::move(handler)] {
            if (auto unit = weak.lock()) handler(*unit);
        });
    };
    advert->OnAdFullScreenContentOpened.Subscribe([later] {
        later([](AdmobReward& unit) {
            FirebaseLogger::RewardShowSuccess(unit.Reward_name(), unit.currentPlacement,
                                              unit.controller->CurrentLevel(),
                                              unit.controller->CurrentMode());
            unit.Log(" open: " + unit.currentPlacement);
            unit.controller->MuteGameSound();
        });
    });
    advert->OnAdFullScreenContentClosed.Subscribe([later] {
        later([](AdmobReward& unit) {
            unit.Log(" close: " + unit.currentPlacement);
            unit.Ended();
        });
    });
    advert->OnAdFullScreenContentFailed.Subscribe([later](const engine::AdError& error) {
        later([error](AdmobReward& unit) {
            if (unit.controller->logDebug)
                engine::Log::Info(unit.logPrefix +
                                  "Admob reward show fail, message: " + error.message);
            FirebaseLogger::RewardShowFail(
                unit.Reward_name(), unit.currentPlacement, unit.controller->CurrentLevel(),
                unit.controller->CurrentMode(), std::to_string(error.code));
            unit.Ended();
        });
    });
    // Skips the helper above because the controller's OnAdPaid does its own queueing.
    advert->OnAdPaid.Subscribe([weak](const engine::AdPaidValue& value) {
        if (auto self = weak.lock(); self && self->controller) self->controller->OnAdPaid(value);
    });
}

// A second end event finds showing_ false and does nothing. The flag has to be cleared before the
// reload, since LoadAdmobReward(true) refuses to run during a show.
void AdmobReward::Ended() {
    if (!showing_) return;
    showing_ = false;
    rewardedAd = nullptr;
    controller->OpenGameSound();
    if (preload) LoadAdmobReward(true);
}

}  // namespace Tolvane
