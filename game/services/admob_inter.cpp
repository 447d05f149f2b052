/*
 * Loads an interstitial by trying unit ids in order, shows it and tells the caller when it is
 * over. LoadAdmobInter sends a request, OnLoaded keeps the advert or moves interRetry on and asks
 * again, and ShowAdmobInter puts a ready advert on screen. Its open, close and failure events pass
 * through the controller's ExecuteAction, and the last two end in Finish, which runs the stored
 * completion and may start the next load. The object must be owned by a shared_ptr, since the
 * callbacks reach it through weak_from_this.
 */
#include "game/services/admob_inter.h"

#include "game/services/ad_waterfall.h"
#include "game/services/ads_controller.h"
#include "game/services/firebase_logger.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Tolvane {

namespace {}  // namespace

void AdmobInter::Log(const std::string& rest) const {
    if (controller && controller->logDebug)
        engine::Log::Info(logPrefix + "Admob " + Inter_name() + rest);
}

// With reset the walk starts at the first id; OnLoaded passes false to go on to the next id while
// isLoading is still set.
void AdmobInter::LoadAdmobInter(bool reset) {
    if (!controller || controller->DisabledAds() || !controller->UseAdmobInter()) return;
    // A fresh request while one runs, or while the advert is on screen, changes nothing.
    if (reset && (isLoading || showing_)) return;
    if (reset) interRetry = 0;
    engine::AdvertService* sdk = controller->Sdk();
    // A null sdk converts to false here and counts as no network, so the walk stops before sdk is
    // used below.
    const std::optional<std::string> next = NextUnitId(
        inter_android, interRetry, cappingFail, failCount, timeLoad, cappingTime, sdk, isLoading);
    if (!next) return;
    const std::string& id = *next;
    isLoading = true;
    // The advert held so far is given up first, so IsReady stays false until OnLoaded stores a new
    // one.
    if (inter) inter->Destroy();
    inter = nullptr;
    Log(" load: " + id);
    FirebaseLogger::InterCall(Inter_name(), "");
    // Taken anew for each id: both the capping wait and the logged load time count from the latest
    // request.
    timeLoad = engine::CurrentClock().Now();
    std::weak_ptr<AdmobInter> weak = weak_from_this();
    sdk->LoadFullScreen(engine::AdFormat::Interstitial, TrimmedUnitId(id),
                        [weak](engine::FullScreenAdPtr advert, const auto& error) {
                            if (auto self = weak.lock()) self->OnLoaded(std::move(advert), error);
                        });
}

void AdmobInter::OnLoaded(engine::FullScreenAdPtr advert,
                          const std::optional<engine::AdError>& error) {
    if (!controller) return;
    if (!advert || error) {
        const engine::AdError failure = error.value_or(engine::AdError{0, "no advert"});
        Log(" load fail: " + failure.message);
        FirebaseLogger::InterCallFail(Inter_name(), std::to_string(failure.code), "");
        ++failCount;
        // With three ids interRetry goes 0, 1, 2; the third failure finds 2 < 2 false and ends the
        // walk with three more on failCount, which a successful load sets back to 0.
        if (interRetry < static_cast<int>(inter_android.size()) - 1) {
            ++interRetry;
            LoadAdmobInter(false);
        } else {
            controller->LoadInterFail(interName);
            isLoading = false;
        }
        return;
    }
    inter = std::move(advert);
    failCount = 0;
    // A local clock set back during the load would give a negative time, which is logged as 0.
    const int seconds = (engine::CurrentClock().Now() - timeLoad).Seconds();
    Log(" load success: " + std::to_string(seconds < 0 ? 0 : seconds));
    FirebaseLogger::InterReady(Inter_name(), "");
    controller->LoadInterSuccess(interName);
    RegisterEventHandlers(inter);
    isLoading = false;
}

void AdmobInter::ShowAdmobInter(std::function<void()> onSuccess, std::string place) {
    if (!controller || controller->DisabledAds() || !controller->UseAdmobInter()) {
        if (onSuccess) onSuccess();
        return;
    }
    if (showing_) {
        // The advert on screen keeps its own completion; this request completes at once.
        Log(" already on screen");
        if (onSuccess) onSuccess();
        return;
    }
    if (place.empty()) place = Inter_name();
    currentPlacement = place;
    FirebaseLogger::InterShow(Inter_name(), place, controller->CurrentLevel(),
                              controller->CurrentMode());
    if (IsReady()) {
        // The flag and the completion are in place before Show, so an event raised during that
        // call already finds them.
        showing_ = true;
        controller->MuteGameSound();
        OnInterComplete = std::move(onSuccess);
        inter->Show();
        return;
    }
    if (controller->logDebug)
        engine::Log::Info(logPrefix + "Don't have interstitial, use admob - don't use reward");
    FirebaseLogger::InterShowNotReady(Inter_name(), place, controller->CurrentLevel(),
                                      controller->CurrentMode());
    // With nothing to show the caller goes on at once, and the reload serves a later request.
    if (onSuccess) onSuccess();
    if (preload) LoadAdmobInter(true);
}

void AdmobInter::RegisterEventHandlers(const engine::FullScreenAdPtr& advert) {
    std::weak_ptr<AdmobInter> weak = weak_from_this();
    // Wraps a handler so that it runs through ExecuteAction. The weak pointer is locked when the
    // event fires and again when the action runs, as the slot may be gone by then. A strong
    // pointer would make a cycle, since the slot holds the advert and the advert its handlers.
    auto onMain = [weak](std::function<void(AdmobInter&)> handler) {
        return [weak, handler = std::move(handler)] {
            if (auto self = weak.lock(); self && self->controller)
                self->controller->ExecuteAction([weak, handler] {
                    if (auto unit = weak.lock()) handler(*unit);
                });
        };
    };
    advert->OnAdFullScreenContentOpened.Subscribe(onMain([](AdmobInter& unit) {
        unit.Log(" open");
        unit.controller->MuteGameSound();
    }));
    advert->OnAdFullScreenContentClosed.Subscribe(onMain([](AdmobInter& unit) {
        unit.Log(" close");
        FirebaseLogger::InterShowSuccess(unit.Inter_name(), unit.currentPlacement,
                                         unit.controller->CurrentLevel(),
                                         unit.controller->CurrentMode());
        unit.Finish();
    }));
    // Written out instead of using onMain because this event carries an error to pass on.
    advert->OnAdFullScreenContentFailed.Subscribe([weak](const engine::AdError& error) {
        auto self = weak.lock();
        if (!self || !self->controller) return;
        self->controller->ExecuteAction([weak, error] {
            auto unit = weak.lock();
            if (!unit) return;
            unit->Log(" show fail, error: " + error.message);
            FirebaseLogger::InterShowFail(
                unit->Inter_name(), unit->currentPlacement, unit->controller->CurrentLevel(),
                unit->controller->CurrentMode(), std::to_string(error.code));
            unit->Finish();
        });
    });
    advert->OnAdPaid.Subscribe([weak](const engine::AdPaidValue& value) {
        if (auto self = weak.lock(); self && self->controller) self->controller->OnAdPaid(value);
    });
}

void AdmobInter::Finish() {
    if (!showing_) return;  // closed and failed both reported: the first one counts
    // The state is cleared before the completion runs, so a show requested from inside it is not
    // turned away as already on screen.
    showing_ = false;
    inter = nullptr;  // used once
    // Moved out first, so a new completion stored while this one runs is not overwritten
    // afterwards.
    if (auto complete = std::move(OnInterComplete)) {
        OnInterComplete = nullptr;
        complete();
    }
    controller->OpenGameSound();
    if (preload) LoadAdmobInter(true);
}

}  // namespace Tolvane
