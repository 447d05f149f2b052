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

// One interstitial slot: walks its unit ids as a waterfall until one loads, shows it once, and
// completes every show exactly once.
class AdmobInter : public std::enable_shared_from_this<AdmobInter> {
public:
    InterName interName = InterName::None;
    bool preload = false;
    std::vector<std::string> inter_android;
    std::vector<std::string> inter_ios;  // kept for the other platform, never read here
    bool cappingFail = false;
    float cappingTime = 30.0f;
    int failCount = 0;
    std::string logPrefix = "[AdsController] ";
    std::string currentPlacement = "start";
    engine::DateTime timeLoad = engine::DateTime::MinValue();
    std::function<void()> OnInterComplete;
    engine::FullScreenAdPtr inter;
    int interRetry = 0;
    bool isLoading = false;

    std::string Inter_name() const { return NameOf(interName); }
    // An advert is held and can be shown.
    bool IsReady() const { return inter && inter->CanShowAd(); }
    // True from the show until the advert closed or failed.
    bool isShowing() const { return showing_; }

    void LoadAdmobInter(bool reset);
    void ShowAdmobInter(std::function<void()> onSuccess, std::string place);

    AdsController* controller = nullptr;  // set when the controller starts

private:
    void RegisterEventHandlers(const engine::FullScreenAdPtr& advert);
    void OnLoaded(engine::FullScreenAdPtr advert, const std::optional<engine::AdError>& error);
    void Finish();  // closed or failed to show: the completion, the sound, the reload
    void Log(const std::string& rest) const;

    bool showing_ = false;
};

}  // namespace Tolvane
