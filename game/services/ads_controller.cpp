/*
 * Decides when adverts may load and show, and hands the work to the units, which report back here.
 * Start gives the units their controller pointer, then InitSdk starts the advert service once
 * consent allows it, and the first loads follow from its callback. Show requests pass the remote
 * settings, the time gap and the chosen mediation before they reach a unit. App-open adverts have
 * no unit and are loaded, shown and retried here. Muting, the frozen time scale and the ShowAds
 * flag are shared, so a full-screen advert that mutes the game must also be followed by
 * OpenGameSound.
 */
#include "game/services/ads_controller.h"
#include "game/services/ad_waterfall.h"

#include "game/app/data/data_manager.h"
#include "game/services/firebase_logger.h"
#include "game/services/ump.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/tween/virtual_tweens.h"

namespace Tolvane {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Returns the first unit whose given field equals the name, skipping null entries, so a duplicate
// name further down the list is not reached. The pointer is borrowed from the list. Callers must
// handle null, which stands for a missing unit.
template <class Unit, class Name>
Unit* FindUnit(const std::vector<std::shared_ptr<Unit>>& units, Name name, Name Unit::*field,
               const char* kind) {
    for (const auto& unit : units)
        if (unit && (*unit).*field == name) return unit.get();
    engine::Log::Error("[AdsController] no " + std::string(kind) + " unit named " + NameOf(name) +
                       "; treated as a unit with no advert");
    return nullptr;
}

}  // namespace

// Each registration is cleared after a comparison with this object, so destroying a duplicate
// leaves the live controller registered.
AdsController::~AdsController() {
    if (instance_ == this) instance_ = nullptr;
    if (AdsGateway::Current() == this) AdsGateway::SetCurrent(nullptr);
}

void AdsController::Awake() {
    if (!instance_) {
        instance_ = this;
        AdsGateway::SetCurrent(this);
    } else if (instance_ != this) {
        engine::Object::Destroy(&gameObject());
    }
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void AdsController::Start() {
    adCount = 0;
    gameLoaded = false;
    firstStart = true;
    ShowAds = false;
    loadAllAds = false;
    // The wait for the first interstitial is measured from here, as no advert has been shown yet.
    lastAdTime = engine::CurrentClock().Now();
    // Units get their way back to the controller here. A rewarded unit, for one, returns at once
    // from load and show while this pointer is null.
    for (auto& unit : InterAds) unit->controller = this;
    for (auto& unit : RewardAds) unit->controller = this;
    for (auto& unit : mrec_banner) unit->controller = this;
    for (auto& unit : NativeAds) unit->controller = this;
    sdk_ = engine::AdvertService::Current();
    if (sdk_) {
        appStateHandle_ = sdk_->OnAppStateChanged.Subscribe(
            [this](engine::AppState state) { OnAppStateChanged(state); });
        ScreenScale = sdk_->DeviceScale();
        ScreenWidth = sdk_->DeviceSafeWidth();
    }
    // An exact zero counts as unknown and gets a fixed value, whether or not there is a service to
    // ask.
    if (ScreenScale == 0.0f) ScreenScale = 2.8125f;
    if (ScreenWidth == 0.0f) ScreenWidth = 384.0f;
}

void AdsController::OnDestroy() {
    if (sdk_) sdk_->OnAppStateChanged.Unsubscribe(appStateHandle_);
    // Units are shared and can outlive the controller, so their pointers are cleared to keep late
    // callbacks from reaching a dead object.
    for (auto& unit : InterAds) unit->controller = nullptr;
    for (auto& unit : RewardAds) unit->controller = nullptr;
    for (auto& unit : mrec_banner) unit->controller = nullptr;
    for (auto& unit : NativeAds) unit->controller = nullptr;
    // If the controller goes away during an advert, OpenGameSound can no longer give the time
    // scale back, so it is done here.
    if (timeFrozen_) engine::Time::SetTimeScale(timeScaleBefore_);
    timeFrozen_ = false;
    if (instance_ == this) instance_ = nullptr;
    if (AdsGateway::Current() == this) AdsGateway::SetCurrent(nullptr);
}

void AdsController::Log(const std::string& text) const {
    if (logDebug) engine::Log::Info(logPrefix + text);
}

// Null until both the data manager and its player exist. The accessors below ask again on each
// call, so a changed setting counts from the next call, and each has its own answer for null.
const RemoteConfig* AdsController::Settings() const {
    const DataManager* data = DataManager::Instance;
    return data && data->_player ? &data->_player->remoteConfig : nullptr;
}

// Without settings adverts are not disabled, but the UseAdmob accessors then answer false, so
// interstitials and rewarded adverts through Admob stay off anyway. Turning ShowInter off stops
// rewarded adverts too, as their load and show paths also test this.
bool AdsController::DisabledAds() const {
    return Settings() && !Settings()->ShowInter;
}
bool AdsController::UseAdmobInter() const {
    return Settings() && Settings()->UseAdmobInter;
}
bool AdsController::UseAdmobReward() const {
    return Settings() && Settings()->UseAdmobReward;
}
bool AdsController::UseAdmobBanner() const {
    return Settings() && Settings()->UseAdmobBanner;
}
bool AdsController::UseAdmobMrec() const {
    return Settings() && Settings()->UseAdmobMrec;
}
bool AdsController::UseAdmobInterSplash() const {
    return Settings() && Settings()->UseAdmobInterSplash;
}
// Falls back to a field of the controller instead of false, unlike the UseAdmob accessors.
bool AdsController::UseOpenAd() const {
    return Settings() ? Settings()->UseOpenAd : useAppOpen;
}
double AdsController::DurationBetweenAds() const {
    return Settings() ? Settings()->DurationBetweenAds : defaultDuration;
}
float AdsController::TimeFirstInter() const {
    return Settings() ? Settings()->TimeFirstInter : 1.0f;
}
float AdsController::TimeLoadOpenAds() const {
    return Settings() ? Settings()->TimeLoadOpenAds : 1.0f;
}
bool AdsController::UseAdmobInterCompleted() const {
    const DataManager* data = DataManager::Instance;
    // The comparison is strict: with InterCompletedFromLevel at 5, the sixth win is the first to
    // pass.
    return data && data->_player &&
           data->remoteConfig.InterCompletedFromLevel < data->_player->userData.totalWin;
}

engine::AdvertService* AdsController::Sdk() const {
    // Nothing reaches the network before it has started, and it starts only after consent.
    return sdkStarted_ && UMP::CanRequestAds() ? sdk_ : nullptr;
}

AdmobInter* AdsController::InterUnit(InterName name) const {
    return FindUnit(InterAds, name, &AdmobInter::interName, "interstitial");
}
AdmobReward* AdsController::RewardUnit(RewardName name) const {
    return FindUnit(RewardAds, name, &AdmobReward::rewardName, "rewarded");
}
MrecBanner* AdsController::MrecUnit(MrecName name) const {
    return FindUnit(mrec_banner, name, &MrecBanner::mrecName, "medium-rectangle");
}
AdmobNative* AdsController::NativeUnit(NativeName name) const {
    return FindUnit(NativeAds, name, &AdmobNative::nativeName, "native");
}

// --- Start-up ---

void AdsController::InitSdk(bool opening) {
    // Covers a start in progress as well as a finished one, so the service is initialised once. A
    // call stopped below for lack of consent sets neither flag and can be repeated later.
    if (sdkStarting_ || sdkStarted_) {
        Log("Admob already started");
        return;
    }
    if (!sdk_ || !UMP::CanRequestAds()) {
        // Without consent no advert may be asked for; every show falls back.
        engine::Log::Info(logPrefix + "adverts not started: no consent to request them");
        return;
    }
    // Set before the call, so that a callback run inside Initialize has the last word on both
    // flags.
    sdkStarting_ = true;
    sdk_->Initialize([this, opening](const auto& adapters) {
        sdkStarting_ = false;
        sdkStarted_ = true;
        if (opening) {
            OnSplashInitDone(adapters);
        } else {
            Log("Admob init success");
            LoadAdmobAds();
        }
    });
}

void AdsController::InitSplashInter() {
    Log("Admob first init");
    InitSdk(true);
}

void AdsController::InitGoogleAds() {
    Log("Admob init");
    InitSdk(false);
}

void AdsController::OnSplashInitDone(
    const std::vector<std::pair<std::string, std::string>>& adapters) {
    if (logDebug) {
        engine::Log::Info(logPrefix + "Admob first init success");
        for (const auto& [adapter, state] : adapters)
            engine::Log::Info(logPrefix + "Adapter " + adapter + " is " + state);
    }
    DataManager* data = DataManager::Instance;
    // The opening waits for two steps. When no opening banner or native advert is wanted, the
    // first is counted here without a signal, because the second is still to come below.
    if (!data || !data->LoadAdsOpen()) {
        ++adCount;
    } else if (useMrecOpen) {
        LoadMrec(MrecName::Mrec_Open);
    } else {
        const bool chose = data->_player && data->_player->chooseLang;
        RequestNative(chose ? NativeName::Native_Age : NativeName::Native_Language, nullptr);
    }
    // With an opening interstitial, the remaining loads and the second step wait for its success
    // or failure. Without one both happen now: if the first step was skipped above, adCount goes
    // from 0 to 1 to 2 and OnFirstAdsLoaded runs at once.
    if (UseInterOpen()) {
        LoadAdmobInter(InterName::Inter_Open);
    } else {
        LoadAdmobAds();
        CountOpeningStep();
    }
}

void AdsController::CountOpeningStep() {
    ++adCount;
    // Runs the callback on the second step and again on later ones, so a listener should put up
    // with repeats.
    if (adCount >= 2 && OnFirstAdsLoaded) OnFirstAdsLoaded();
}

void AdsController::LoadAdmobAds() {
    // Several start-up paths end here, so the latch lets the first through and turns the others
    // away until Start clears it.
    if (loadAllAds) return;
    loadAllAds = true;
    if (!DisabledAds()) {
        if (UseOpenAd() && preloadAdOpen) LoadAdOpen(true);
        if (AdmobInter* unit = InterUnit(InterName::Inter_Default); unit && unit->preload)
            LoadAdmobInter(InterName::Inter_Default);
        if (UseAdmobBanner() && useSmallBanner) LoadSmallBanner(true);
    }
    // Sits outside the block above, but PreloadAdmobReward tests DisabledAds itself.
    if (UseAdmobReward()) PreloadAdmobReward(RewardName::Reward_Default);
}

// --- Interstitials ---

bool AdsController::IsDuration() {
    // Asking changes the answer: the first call uses the shorter-lived TimeFirstInter rule and
    // uses it up, even when the result is no. With TimeFirstInter at 10 and DurationBetweenAds at
    // 30, a first call after 8 seconds fails, and so does a second after 12, since 30 now applies.
    const double since = SecondsSince(lastAdTime);
    if (firstStart) {
        firstStart = false;
        return TimeFirstInter() < since;
    }
    return DurationBetweenAds() < since;
}

// The caller continues its flow in onSuccess, so it is run on the refused paths too, whether
// adverts are disabled, the gap is too short or no mediation can serve. Leaving it out on a new
// path would leave the caller waiting.
void AdsController::ShowInter(const std::string& place, std::function<void()> onSuccess) {
    // Stored first because ShowAdmobInter reads it when it calls the unit.
    interPlacement = place;
    std::string reason;
    if (DisabledAds()) {
        reason = "Remote config not show interstitial";
    } else if (IsDuration()) {
        switch (Mediation) {
            // Logged as a show that was not ready, then passed on to Admob when that is allowed.
            case AD_MEDIATION::IRON:
                FirebaseLogger::InterShow(ironsrc, place, 0, 0);
                FirebaseLogger::InterShowNotReady(ironsrc, place, 0, 0);
                if (!UseAdmobInter()) {
                    reason = "Don't have interstitial, don't use admob inter";
                    break;
                }
                [[fallthrough]];
            case AD_MEDIATION::ADMOB:
                ShowAdmobInter(std::move(onSuccess), InterName::Inter_Default);
                return;
            case AD_MEDIATION::NONE:
            case AD_MEDIATION::MAX:
                if (onSuccess) onSuccess();
                return;
        }
    } else {
        reason = "Time less than duration config";
    }
    Log(reason);
    if (onSuccess) onSuccess();
}

// Goes straight to the opening unit, so neither the time gap nor the Inter_Default unit is
// involved and lastAdTime stays as it was.
void AdsController::ShowInterSplash(Action onComplete) {
    AdmobInter* unit = UseInterOpen() ? InterUnit(InterName::Inter_Open) : nullptr;
    if (unit) {
        unit->ShowAdmobInter(std::move(onComplete), "");
    } else if (onComplete) {
        onComplete();
    }
}

void AdsController::ShowAdmobInter(Action onSuccess, InterName name) {
    AdmobInter* unit = DisabledAds() || !UseAdmobInter() ? nullptr : InterUnit(name);
    if (!unit) {
        if (onSuccess) onSuccess();
        return;
    }
    unit->ShowAdmobInter(
        [this, onSuccess = std::move(onSuccess)] {
            // The gap to the next interstitial is counted from the unit's completion and not from
            // the request, so time spent before it does not shorten the gap.
            lastAdTime = engine::CurrentClock().Now();
            if (onSuccess) onSuccess();
        },
        interPlacement);
}

void AdsController::LoadAdmobInter(InterName name) {
    if (DisabledAds() || !UseAdmobInter()) return;
    if (AdmobInter* unit = InterUnit(name); unit && !unit->isLoading) unit->LoadAdmobInter(true);
}

bool AdsController::AdmobInterReady(InterName name) const {
    const AdmobInter* unit = InterUnit(name);
    return unit && unit->IsReady();
}

bool AdsController::IsInterReady() const {
    // Follows the mediations that ShowInter can route to Admob; the others have nothing to be
    // ready.
    if (Mediation == AD_MEDIATION::ADMOB || (Mediation == AD_MEDIATION::IRON && UseAdmobInter()))
        return AdmobInterReady(InterName::Inter_Default);
    return false;
}

void AdsController::LoadInterSuccess(InterName name) {
    if (name == InterName::Inter_Open) {
        CountOpeningStep();
        LoadAdmobAds();
    }
    if (OnInterLoaded) OnInterLoaded();
}

// Failure moves the opening on exactly as success does, so start-up does not hang when no
// interstitial can be had.
void AdsController::LoadInterFail(InterName name) {
    if (name == InterName::Inter_Open) {
        CountOpeningStep();
        LoadAdmobAds();
    }
    if (OnInterFailed) OnInterFailed();
}

// --- Rewarded adverts ---

void AdsController::ShowReward(ADTYPE type, Action onSuccess) {
    // A request while a rewarded advert is on screen is ignored whole: the advert up pays
    // the reason it was asked for.
    for (const auto& unit : RewardAds)
        if (unit && unit->isShowing()) return;
    // Must come after the check above, because RewardShowSuccess pays out whatever type is stored
    // here when the reward is earned.
    currentAdType = type;
    rewardPlacement = NameOf(type);
    switch (Mediation) {
        case AD_MEDIATION::ADMOB: {
            // Returns without running onSuccess, unlike the interstitial paths, because here the
            // completion is the reward itself and not just the way onward.
            if (DisabledAds() || !UseAdmobReward()) return;
            AdmobReward* unit = RewardUnit(RewardName::Reward_Default);
            if (!unit) {
                RewardNotReady(RewardName::Reward_Default);
                return;
            }
            unit->ShowAdmobReward(std::move(onSuccess), rewardPlacement);
            return;
        }
        case AD_MEDIATION::MAX:
            if (onSuccess) onSuccess();
            return;
        case AD_MEDIATION::NONE:
        case AD_MEDIATION::IRON:
            return;
    }
}

void AdsController::LoadAdmobReward(RewardName name) {
    if (DisabledAds() || !UseAdmobReward()) return;
    if (AdmobReward* unit = RewardUnit(name); unit && !unit->isLoading) unit->LoadAdmobReward(true);
}

// Differs from LoadAdmobReward in also requiring the unit's preload flag, so start-up loads leave
// on-demand units alone.
void AdsController::PreloadAdmobReward(RewardName name) {
    if (DisabledAds() || !UseAdmobReward()) return;
    if (AdmobReward* unit = RewardUnit(name); unit && unit->preload && !unit->isLoading)
        unit->LoadAdmobReward(true);
}

bool AdsController::IsRewardReady() const {
    if (Mediation == AD_MEDIATION::ADMOB || (Mediation == AD_MEDIATION::IRON && UseAdmobReward())) {
        const AdmobReward* unit = RewardUnit(RewardName::Reward_Default);
        return unit && unit->IsReady();
    }
    return false;
}

void AdsController::LoadRewardSuccess(RewardName name) {
    if (name == RewardName::Reward_Default && OnRewardLoaded) OnRewardLoaded();
}
void AdsController::LoadRewardFail(RewardName name) {
    if (name == RewardName::Reward_Default && OnRewardLoadFail) OnRewardLoadFail();
}
void AdsController::RewardNotReady(RewardName name) {
    if (name == RewardName::Reward_Default && OnRewardNotReady) OnRewardNotReady();
}
void AdsController::RewardShowSuccess(RewardName name) {
    // Passes on the type saved by ShowReward, as the unit knows its own name but not the reason
    // for the show.
    if (name == RewardName::Reward_Default) OnRewardComplete.Invoke(currentAdType);
}

// --- App-open adverts ---

void AdsController::LoadAdOpen(bool reset) {
    if (DisabledAds()) return;
    // With two ids a reset tries index 0, a failure moves to 1, and a failure there gives up. The
    // retry passes false to keep its place.
    if (reset) openAdsRetry = 0;
    if (!gameLoaded) {
        // Clearing the flag on giving up lets the next return to the foreground try again, since
        // OnAppStateChanged stops while it is set and preloading is off.
        loadOpenAd = false;
        return;
    }
    engine::AdvertService* sdk = Sdk();
    if (openAdsRetry >= static_cast<int>(openad_android.size()) || !sdk) {
        loadOpenAd = false;
        return;
    }
    if (openAd) openAd->Destroy();
    openAd = nullptr;
    Log("Admob openads load");
    FirebaseLogger::OpenadsCall();
    engine::WeakRef<AdsController> self(this);
    sdk->LoadFullScreen(
        engine::AdFormat::AppOpen, TrimmedUnitId(openad_android[static_cast<size_t>(openAdsRetry)]),
        [self](engine::FullScreenAdPtr advert, const std::optional<engine::AdError>& error) {
            if (!self) return;
            AdsController& ads = *self;
            if (advert && !error) {
                ads.Log("Admob load openads success");
                FirebaseLogger::OpenadsReady();
                ads.openAd = advert;
                ads.RegisterEventHandlers(advert);
                return;
            }
            const engine::AdError failure = error.value_or(engine::AdError{0, "no advert"});
            ads.Log("Admob load openads fail, reason: " + failure.message);
            FirebaseLogger::OpenadsFail(std::to_string(failure.code));
            if (ads.openAdsRetry < static_cast<int>(ads.openad_android.size()) - 1) {
                ++ads.openAdsRetry;
                ads.LoadAdOpen(false);
            } else {
                ads.loadOpenAd = false;
            }
        });
}

void AdsController::RegisterEventHandlers(const engine::FullScreenAdPtr& advert) {
    engine::WeakRef<AdsController> self(this);
    // Kept as a plain pointer for comparison and not read through. An end event from an advert
    // that has since been replaced then fails the test and cannot clear the new one.
    const engine::FullScreenAd* held = advert.get();
    auto ended = [self, held](bool failed, const engine::AdError& error) {
        if (!self) return;
        self->ExecuteAction([self, held, failed, error] {
            // Tested again because the action may run later than the event, when the controller or
            // the advert may have changed.
            if (!self || self->openAd.get() != held) return;
            AdsController& ads = *self;
            if (failed) {
                FirebaseLogger::OpenadsShowFail(std::to_string(error.code));
                ads.Log("Admob show openads fail, reason: " + error.message);
            } else {
                ads.Log("Admob openads close");
            }
            // Cleared before the reload, which would otherwise call Destroy on the advert that has
            // just ended.
            ads.openAd = nullptr;
            ads.isShowingAppOpen = false;
            if (ads.preloadAdOpen)
                ads.LoadAdOpen(true);
            else if (ads.OnAppOpenLoad)
                ads.OnAppOpenLoad(false);
        });
    };
    advert->OnAdFullScreenContentOpened.Subscribe([self] {
        if (!self) return;
        self->ExecuteAction([self] {
            if (!self) return;
            self->isShowingAppOpen = true;
            self->Log("Admob show openads success");
            FirebaseLogger::OpenadsShowSuccess();
        });
    });
    advert->OnAdFullScreenContentClosed.Subscribe([ended] { ended(false, {}); });
    advert->OnAdFullScreenContentFailed.Subscribe(
        [ended](const engine::AdError& error) { ended(true, error); });
    advert->OnAdPaid.Subscribe([self](const engine::AdPaidValue& value) {
        if (self) self->OnAdPaid(value);
    });
}

void AdsController::OnAppStateChanged(engine::AppState state) {
    if (state != engine::AppState::Foreground || !gameLoaded) return;
    engine::Log::Info(logPrefix + std::string("Appstate foreground, ShowAds: ") +
                      BoolText(ShowAds) + ", loadOpenAd: " + BoolText(loadOpenAd));
    // A full-screen advert can itself send the game to the background and back, so ShowAds and
    // isShowingAppOpen keep an app-open advert from following on top of it.
    if (DisabledAds() || (loadOpenAd && !preloadAdOpen) || isShowingAppOpen || ShowAds) return;
    if (!UseOpenAd()) return;
    if (preloadAdOpen) {
        ShowAdmobOpenAds();
    } else {
        // Marks the load as pending before it starts, so another return to the foreground does not
        // begin a second one, and LoadAdOpen can clear the mark if it gives up.
        loadOpenAd = true;
        if (OnAppOpenLoad) OnAppOpenLoad(true);
        LoadAdOpen(true);
    }
}

void AdsController::ShowAdmobOpenAds() {
    Log(std::string("Admob show open ads: ") + BoolText(preloadAdOpen));
    // Counts the request, whether or not an advert turns out to be available.
    FirebaseLogger::OpenadsShow();
    if (DisabledAds()) return;
    if (IsAppOpenAvailable()) {
        openAd->Show();
        return;
    }
    FirebaseLogger::OpenadsNotReady();
    if (preloadAdOpen) LoadAdOpen(true);
}

bool AdsController::OpenAdsReady() const {
    return UseOpenAd() && IsAppOpenAvailable();
}

// --- Sound and time ---

void AdsController::MuteGameSound() {
    // Can run twice for one advert, as a rewarded unit calls it before Show and again when the
    // advert opens. With the game at scale 1, the first call saves 1 and sets 0; the second finds
    // timeFrozen_ set and saves nothing. Without that test it would save 0 and the game would stay
    // frozen afterwards.
    ShowAds = true;
    SetVolumeFade(0.0f, 0.25f);
    // Keep the time scale the game had, to give it back when the advert ends.
    if (!timeFrozen_) {
        timeScaleBefore_ = engine::Time::timeScale();
        timeFrozen_ = true;
    }
    engine::Time::SetTimeScale(0.0f);
}

void AdsController::OpenGameSound() {
    SetVolumeFade(1.0f, 1.0f);
    // Drops a call still waiting from an earlier advert, so the delay counts from the latest one
    // to end.
    engine::Tweens::Kill(engine::TweenId("OpenAdsListen"));
    engine::WeakRef<AdsController> self(this);
    engine::DOVirtual::DelayedCall(1.0f, [self] {
        if (self) self->OpenAdsListen();
    }).SetId(engine::TweenId("OpenAdsListen"));
    // With no saved scale to give back, the game returns to normal speed.
    engine::Time::SetTimeScale(timeFrozen_ ? timeScaleBefore_ : 1.0f);
    timeFrozen_ = false;
}

void AdsController::SetVolumeFade(float endValue, float duration) {
    if (logDebug) engine::Log::Info("SetVolumeFade: " + engine::ToString(endValue));
    // Both directions share one id, so a fade in replaces a fade out still running and the two do
    // not pull the volume against each other. The new fade starts from the current volume.
    engine::Tweens::Kill(engine::TweenId("SetVolumeFade"), true);
    engine::Tweens::To<float>([] { return engine::AudioListener::volume(); },
                              [](const float& value) { engine::AudioListener::SetVolume(value); },
                              endValue, duration)
        .SetId(engine::TweenId("SetVolumeFade"))
        .SetUpdate(true);
}

// --- Callbacks and revenue ---

void AdsController::ExecuteAction(Action action) {
    // Depending on ExecuteInUpdate the action is handed to the service or run before this returns,
    // so callers must be correct either way and check again inside the action anything that may
    // have gone.
    if (!action) return;
    if (ExecuteInUpdate && sdk_)
        sdk_->ExecuteInUpdate(std::move(action));
    else
        action();
}

void AdsController::OnAdPaid(const engine::AdPaidValue& value, const std::string& adType) {
    // The value and type are captured as copies, because the caller's references may be gone by
    // the time a queued action runs.
    ExecuteAction([value, adType] {
        FirebaseLogger::OnImpressAds({value.valueMicros, value.currencyCode}, adType);
    });
}

}  // namespace Tolvane
