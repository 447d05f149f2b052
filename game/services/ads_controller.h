#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/data/remote_config.h"
#include "game/frontend/kit/ad_types.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/services/admob_inter.h"
#include "game/services/admob_native.h"
#include "game/services/admob_reward.h"
#include "game/services/ads_config.h"
#include "game/services/mrec_banner.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/services/adverts.h"

namespace Tolvane {

// The game's one entry point to the advert network: owns every unit, starts the SDK after
// consent, counts the opening steps, paces interstitials, shows rewarded adverts and reports
// an earned reward through one event, freezes game time and fades the sound while a
// full-screen advert covers the game, and shows an app-open advert on return to the game.
class AdsController : public engine::Component, public AdsGateway {
public:
    using Action = std::function<void()>;

    const std::string small_banner = "small_banner";
    bool showSmallBanner = false;
    engine::BannerViewPtr bannerSmall;
    int smallBannerRetry = 0;
    bool smallBannerLoading = false;
    std::function<void(MrecName)> OnMrecLoaded, OnMrecSuccess, OnMrecFail;
    float ScreenScale = 0.0f;
    float ScreenWidth = 0.0f;
    bool firstStart = true;
    engine::DateTime lastAdTime;
    int adCount = 0;
    bool gameLoaded = false;
    float defaultDuration = 5.0f;
    std::string interPlacement = "start";
    std::string rewardPlacement;
    const std::string ironsrc = "ironsrc";
    Action OnFirstAdsLoaded;
    const std::string logPrefix = "[AdsController] ";
    AD_MEDIATION Mediation = AD_MEDIATION::ADMOB;
    bool disableMediation = false;
    bool iOSPause = false;
    bool RaiseOnMainThread = true;
    bool ExecuteInUpdate = true;
    bool useSmallBanner = false;
    bool collapseBanner = false;
    bool adaptiveBanner = false;
    engine::AdPosition small_banner_pos = engine::AdPosition::Bottom;
    std::vector<std::string> small_banner_android, small_banner_ios;
    bool useMrecOpen = true;
    std::vector<std::shared_ptr<MrecBanner>> mrec_banner;
    std::vector<std::shared_ptr<AdmobInter>> InterAds;
    std::vector<std::shared_ptr<AdmobReward>> RewardAds;
    bool useAppOpen = true;
    bool preloadAdOpen = false;
    std::vector<std::string> openad_android, openad_ios;
    std::vector<std::shared_ptr<AdmobNative>> NativeAds;
    bool logDebug = false;
    bool ShowAds = false;
    bool loadAllAds = false;
    ADTYPE currentAdType = ADTYPE::NONE;
    Action OnInterFailed, OnInterLoaded;
    engine::Event<> OnNativeLoaded;
    engine::Event<> OnNativeClick;
    bool isShowingAppOpen = false;
    std::function<void(bool)> OnAppOpenLoad;
    engine::FullScreenAdPtr openAd;
    int openAdsRetry = 0;
    bool loadOpenAd = false;
    Action OnRewardLoaded, OnRewardNotReady, OnRewardLoadFail;
    // Earned rewards, with the reason of the latest ShowReward; screens subscribe while shown.
    engine::Event<ADTYPE> OnRewardComplete;

    static AdsController* Instance() { return instance_; }

    ~AdsController() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The remote switches of the player's settings record.
    bool DisabledAds() const;
    bool UseAdmobInter() const;
    bool UseAdmobReward() const;
    bool UseAdmobBanner() const;
    bool UseAdmobMrec() const;
    bool UseAdmobInterSplash() const;
    bool UseOpenAd() const;
    double DurationBetweenAds() const;
    float TimeFirstInter() const;
    float TimeLoadOpenAds() const;
    bool UseAdmobInterCompleted() const override;
    int CurrentLevel() const { return 0; }
    int CurrentMode() const { return 0; }
    bool UserOrganic() const { return false; }

    // The SDK when it may be asked for adverts (started, after consent); null before.
    engine::AdvertService* Sdk() const;

    // Start-up, by the router after consent.
    void InitSplashInter();
    void InitGoogleAds();
    void LoadAdmobAds();

    // Interstitials.
    void ShowInter(const std::string& place, std::function<void()> onSuccess) override;
    void ShowInterSplash(Action onComplete);
    void ShowAdmobInter(Action onSuccess, InterName name);
    void LoadAdmobInter(InterName name);
    bool AdmobInterReady(InterName name) const;
    bool IsInterReady() const;
    bool IsDuration();
    void LoadInterSuccess(InterName name);
    void LoadInterFail(InterName name);

    // Rewarded adverts.
    void ShowReward(ADTYPE type, Action onSuccess) override;
    engine::Event<ADTYPE>* RewardCompleted() override { return &OnRewardComplete; }
    void LoadAdmobReward(RewardName name);
    void PreloadAdmobReward(RewardName name);
    bool IsRewardReady() const;
    void LoadRewardSuccess(RewardName name);
    void LoadRewardFail(RewardName name);
    void RewardNotReady(RewardName name);
    void RewardShowSuccess(RewardName name);

    // App-open adverts.
    void LoadAdOpen(bool reset);
    void ShowAdmobOpenAds();
    bool OpenAdsReady() const;

    // Sound and time while a full-screen advert covers the game.
    void MuteGameSound();
    void OpenGameSound();
    void SetVolumeFade(float endValue, float duration);

    // SDK callbacks to the main thread, and revenue.
    void ExecuteAction(Action action);
    void OnAdPaid(const engine::AdPaidValue& value, const std::string& adType = "");

    // Small banner, medium rectangles and natives.
    void LoadSmallBanner(bool reset);
    void ShowSmallBanner();
    void HideSmallBanner();
    void LoadMrec(MrecName name) override;
    void ShowMrec(MrecName name, bool reload) override;
    void HideMrec(MrecName name) override;
    void HideMrec();
    bool CheckMrec(MrecName name) const;
    void LoadMrecSuccess(MrecName name);
    void LoadMrecFail(MrecName name);
    void RequestNative(NativeName name, AdmobNativeUI* panel);
    void SetNativeAds(NativeName name, AdmobNativeUI* panel);
    void NativeClick() { OnNativeClick.Invoke(); }

    // The units by name; null, with an error line, when the list has none of that name.
    AdmobInter* InterUnit(InterName name) const;
    AdmobReward* RewardUnit(RewardName name) const;
    MrecBanner* MrecUnit(MrecName name) const;
    AdmobNative* NativeUnit(NativeName name) const;

private:
    void InitSdk(bool opening);
    void OnSplashInitDone(const std::vector<std::pair<std::string, std::string>>& adapters);
    void CountOpeningStep();
    void OnAppStateChanged(engine::AppState state);
    void RegisterEventHandlers(const engine::FullScreenAdPtr& advert);
    void OpenAdsListen() { ShowAds = false; }
    bool UseInterOpen() const { return UseAdmobInterSplash() && !DisabledAds(); }
    bool IsAppOpenAvailable() const { return openAd && openAd->CanShowAd(); }
    const RemoteConfig* Settings() const;
    void Log(const std::string& text) const;

    static inline AdsController* instance_ = nullptr;
    engine::AdvertService* sdk_ = nullptr;
    engine::EventHandle appStateHandle_;
    bool sdkStarted_ = false;
    bool sdkStarting_ = false;
    bool timeFrozen_ = false;
    float timeScaleBefore_ = 1.0f;
};

}  // namespace Tolvane
