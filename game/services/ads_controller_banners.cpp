// The small banner, the medium rectangles and the native adverts of the advert controller.
#include "game/services/ad_waterfall.h"
#include "game/services/ads_controller.h"
#include "game/services/firebase_logger.h"
#include "platform/core/log.h"

namespace Tolvane {

namespace {}  // namespace

// Walks the unit ids in list order. A call with reset starts at the first id and is dropped while
// a load runs; the failure handler calls without reset, which passes that guard although the flag
// is still set. With three ids, failures move the index 0, 1, 2; a failure at index 2 finds 2 < 2
// false and ends the walk.
void AdsController::LoadSmallBanner(bool reset) {
    if (DisabledAds()) return;
    if (reset && smallBannerLoading) return;
    smallBannerLoading = true;
    if (reset) smallBannerRetry = 0;
    engine::AdvertService* sdk = Sdk();
    // Past the last id the request stops with the flag still set.
    if (smallBannerRetry >= static_cast<int>(small_banner_android.size())) return;
    if (!sdk) {
        smallBannerLoading = false;  // no network to ask yet: a later request starts again
        return;
    }
    const std::string id = small_banner_android[static_cast<size_t>(smallBannerRetry)];
    if (bannerSmall) bannerSmall->Destroy();
    Log("Admob " + small_banner + " request");
    FirebaseLogger::BannerCall(small_banner, id);
    bannerSmall = sdk->CreateBanner(engine::AdFormat::Banner, TrimmedUnitId(id), small_banner_pos);
    // This raw pointer is only compared, never followed: it tells the callbacks which banner they
    // belong to, so a late answer from a replaced one is dropped.
    const engine::BannerView* view = bannerSmall.get();
    engine::WeakRef<AdsController> self(this);
    bannerSmall->OnBannerAdLoaded.Subscribe([self, view, id] {
        if (!self) return;
        // The queued action may run after the controller is gone or the banner replaced, so both
        // are tested again inside it.
        self->ExecuteAction([self, view, id] {
            if (!self || self->bannerSmall.get() != view) return;
            AdsController& ads = *self;
            FirebaseLogger::BannerReady(ads.small_banner, id);
            ads.Log("Admob " + ads.small_banner + " load success");
            // The wish is read when the load ends, so a show or hide asked for during the load is
            // honoured; a collapsing banner shows either way.
            if (ads.collapseBanner || ads.showSmallBanner)
                ads.bannerSmall->Show();
            else
                ads.bannerSmall->Hide();
            ads.smallBannerLoading = false;
        });
    });
    bannerSmall->OnBannerAdLoadFailed.Subscribe([self, view, id](const engine::AdError& error) {
        if (!self) return;
        self->ExecuteAction([self, view, id, error] {
            if (!self || self->bannerSmall.get() != view) return;
            AdsController& ads = *self;
            // The next id is asked for first; the failure is reported after it, and the flag
            // is cleared even while that next request runs.
            if (ads.smallBannerRetry < static_cast<int>(ads.small_banner_android.size()) - 1) {
                ++ads.smallBannerRetry;
                ads.LoadSmallBanner(false);
            }
            // The id was captured by value, so the report still names the one that failed, though
            // the next request has already moved the index on.
            FirebaseLogger::BannerCallFail(ads.small_banner, std::to_string(error.code), id);
            ads.Log("Admob " + ads.small_banner + " load fail, message: " + error.message);
            ads.smallBannerLoading = false;
        });
    });
    bannerSmall->OnAdPaid.Subscribe([self](const engine::AdPaidValue& value) {
        if (self) self->OnAdPaid(value);
    });
    std::map<std::string, std::string> extras;
    // AdMob takes this extra as a request for a collapsible banner whose expanded part lines up
    // with the bottom edge.
    if (collapseBanner) extras["collapsible"] = "bottom";
    bannerSmall->LoadAd(extras);
    // Sets visibility before the answer arrives: an ordinary banner stays hidden until its loaded
    // handler decides.
    if (collapseBanner)
        bannerSmall->Show();
    else
        bannerSmall->Hide();
}

void AdsController::ShowSmallBanner() {
    if (DisabledAds() || !UseAdmobBanner()) {
        if (bannerSmall) bannerSmall->Hide();
        return;
    }
    // Stored before the view is tested, so a call made before any banner exists takes effect once
    // one loads.
    showSmallBanner = true;
    Log("Admob " + small_banner + " show");
    if (bannerSmall) bannerSmall->Show();
}

void AdsController::HideSmallBanner() {
    showSmallBanner = false;
    Log("Admob " + small_banner + " hide");
    if (bannerSmall) bannerSmall->Hide();
}

void AdsController::LoadMrec(MrecName name) {
    if (DisabledAds()) return;
    if (MrecBanner* unit = MrecUnit(name)) {
        if (!unit->isLoading) unit->LoadMrecBanner(true);
    } else if (name == MrecName::Mrec_Open) {
        LoadMrecFail(name);  // no unit: the opening step still counts
    }
}

void AdsController::ShowMrec(MrecName name, bool reload) {
    MrecBanner* unit = MrecUnit(name);
    if (!unit) return;
    // With adverts off, a request to show becomes a hide, which takes down a rectangle already on
    // screen.
    if (DisabledAds())
        unit->HideMrecBanner();
    else
        unit->ShowMrecBanner(reload, RectanglePosition::None);
}

void AdsController::HideMrec(MrecName name) {
    if (MrecBanner* unit = MrecUnit(name)) unit->HideMrecBanner();
}

void AdsController::HideMrec() {
    for (auto& unit : mrec_banner) unit->HideMrecBanner();
}

bool AdsController::CheckMrec(MrecName name) const {
    const MrecBanner* unit = MrecUnit(name);
    return unit && unit->IsReady();
}

void AdsController::LoadMrecSuccess(MrecName name) {
    // Success and failure both count the opening step, so start-up moves on whichever way this
    // load ends. It is counted before the listener is told.
    if (name == MrecName::Mrec_Open) CountOpeningStep();
    if (OnMrecLoaded) OnMrecLoaded(name);
}

void AdsController::LoadMrecFail(MrecName name) {
    if (name == MrecName::Mrec_Open) CountOpeningStep();
    if (OnMrecFail) OnMrecFail(name);
}

void AdsController::RequestNative(NativeName name, AdmobNativeUI* panel) {
    AdmobNative* unit = NativeUnit(name);
    if (!unit) return;
    // Only the default slot follows the remote banner switch; its panel, which may be null, is
    // hidden instead of left waiting for an advert.
    if (name == NativeName::Native_Default && !UseAdmobBanner()) {
        if (panel) panel->gameObject().SetActive(false);
        return;
    }
    // A request during a load is dropped, and its panel is not passed to the unit.
    if (unit->isLoading) return;
    engine::WeakRef<AdsController> self(this);
    unit->LoadNativeAd(
        [self] {
            if (self) self->OnNativeLoaded.Invoke();
        },
        panel, true);
}

void AdsController::SetNativeAds(NativeName name, AdmobNativeUI* panel) {
    if (AdmobNative* unit = NativeUnit(name)) unit->SetNativeAds(panel);
}

}  // namespace Tolvane
