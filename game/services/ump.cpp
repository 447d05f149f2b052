/*
 * Runs one consent check at a time as a coroutine that starts a platform update and then polls
 * until the outcome is known. The platform's callbacks move the check along: OnUpdated either
 * settles it or asks for the form, and OnFormDismissed settles it after the form. The shared flag
 * isChecking links the two sides, since the callbacks clear it and the polling loop and the entry
 * guard read it. The caller's continuation is awaited last, and only if adverts may then be
 * requested.
 */
#include "game/services/ump.h"

#include <cctype>
#include <stdexcept>

#include "game/services/firebase_logger.h"
#include "platform/core/log.h"

namespace Tolvane {

namespace {

engine::ConsentService* Platform() {
    return engine::ConsentService::Current();
}

// Without a platform the status is Unknown, one of the two values that keep GatherConsent waiting,
// so that path has to clear isChecking to finish.
engine::ConsentStatus CurrentStatus() {
    return Platform() ? Platform()->consentStatus() : engine::ConsentStatus::Unknown;
}

}  // namespace

void UMP::Awake() {
    Singleton<UMP>::Awake();
    if (buttonReset) buttonReset->onClick.AddListener([this] { ResetConsentInformation(); });
}

std::string UMP::StatusName() {
    return engine::ConsentStatusName(CurrentStatus());
}

std::string UMP::StatusText() {
    std::string text = StatusName();
    // std::toupper is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void UMP::Send(const std::string& event) {
    FirebaseLogger::RegularEvent(event, 0);
}

bool UMP::CanRequestAds() {
    return Platform() && Platform()->canRequestAds();
}

engine::Routine UMP::DOGatherConsent(std::function<engine::Routine()> onCanRequestAd) {
    UMP* ump = Instance();
    if (!ump) throw std::runtime_error("UMP AdmobConsentController NULL");
    // The gathering routine is started on the UMP instance, while the caller's own routine only
    // awaits it.
    co_await ump->StartCoroutine(ump->GatherConsent(std::move(onCanRequestAd)));
}

engine::Routine UMP::GatherConsent(std::function<engine::Routine()> onCanRequestAd) {
    // A second call during a check ends here, before OnCanRequestAd is overwritten, so its
    // continuation is dropped and the first check keeps its own.
    if (isChecking) {
        engine::Log::Error(logPrefix + StatusText() + " CHECKING");
        co_return;
    }
    OnCanRequestAd = std::move(onCanRequestAd);
    isChecking = true;
    const bool hasContinuation = static_cast<bool>(OnCanRequestAd);
    // Stored consent is cleared only when a continuation was given; a check without one works from
    // the consent already held.
    if (hasContinuation) {
        ResetConsentInformation();
        Send("ump_check_again");
    } else {
        Send("ump_check");
    }

    engine::ConsentRequestParameters parameters;
    // Test device ids are passed on only together with a debug geography; with Disabled the
    // parameters keep their defaults.
    if (debugGeography != engine::DebugGeography::Disabled) {
        parameters.debugGeography = debugGeography;
        parameters.testDeviceHashedIds = testDeviceIds;
    }
    engine::Log::Info(logPrefix + StatusText() + " --> UPDATE");
    if (Platform()) {
        // The callback may arrive after this component is gone, so it holds the life token and
        // tests it before touching any member.
        Platform()->Update(parameters, [this, life = life()](const auto& error) {
            if (life->object) OnUpdated(error);
        });
    } else {
        // Reporting the absent platform as an error clears isChecking; otherwise the loop below
        // would wait forever on Unknown.
        OnUpdated(engine::ConsentError{"no consent platform"});
    }
    engine::Log::Info(logPrefix + StatusText() + " --> WAIT!");

    // Two things end the wait: a callback clearing isChecking, or the status leaving Required and
    // Unknown. The flag matters when the form fails, because the status can then still be
    // Required.
    while (isChecking && (CurrentStatus() == engine::ConsentStatus::Required ||
                          CurrentStatus() == engine::ConsentStatus::Unknown))
        co_await engine::NextFrame();

    Send("ump_status_" + StatusName());
    engine::Log::Info(logPrefix + StatusText());
    if (!CanRequestAds() || !hasContinuation) co_return;
    // The one driver of the continuation: it runs here, once.
    auto makeContinuation = OnCanRequestAd;
    // The local copy keeps the callable, and any captures its coroutine refers to, alive in this
    // frame until the await ends, even if a later check replaces OnCanRequestAd.
    co_await StartCoroutine(makeContinuation());
}

// Ends the check on an error or when adverts are already allowed; otherwise isChecking stays true
// and the form step takes over.
void UMP::OnUpdated(const std::optional<engine::ConsentError>& error) {
    if (error) {
        engine::Log::Error(logPrefix + StatusText() + " --> " + error->message);
        Send("ump_update_error_" + StatusName());
        isChecking = false;
        HasUnknownError = true;
        return;
    }
    if (CanRequestAds()) {
        engine::Log::Info(logPrefix + "Update " + StatusText() +
                          " -- Consent has already been gathered or not required");
        Send("ump_update_success_" + StatusName());
        isChecking = false;
        return;
    }
    engine::Log::Info(logPrefix + StatusText() + " --> LOAD AND SHOW ConsentForm If Required");
    Send("ump_loadshow");
    // An update without an error comes only from the platform's callback, as the path with no
    // platform passes an error and has returned above.
    Platform()->LoadAndShowConsentFormIfRequired([this, life = life()](const auto& formError) {
        if (life->object) OnFormDismissed(formError);
    });
}

void UMP::OnFormDismissed(const std::optional<engine::ConsentError>& error) {
    if (error) {
        engine::Log::Error(logPrefix + StatusText() + " --> " + error->message);
        Send("ump_loadshow_error");
        HasUnknownError = true;
    } else {
        engine::Log::Info(logPrefix + StatusText() + " --> LOAD AND SHOW SUCCESS");
        Send("ump_loadshow_success");
    }
    // Cleared for both outcomes, so a failed form also releases the waiting routine, which then
    // asks CanRequestAds afresh.
    isChecking = false;
}

void UMP::ResetConsentInformation() {
    Send("ump_reset");
    if (Platform()) Platform()->Reset();
}

// onComplete receives the error's message on failure and an empty string on success. With no
// platform the method returns after the first event and onComplete is not called.
void UMP::ShowPrivacyOptionsForm(engine::Button* privacyButton,
                                 std::function<void(const std::string&)> onComplete) {
    engine::Log::Info(logPrefix + "Showing privacy options form...");
    Send("ump_option_show");
    if (!Platform()) return;
    // The button may be destroyed while the form is open, so it is held weakly and tested before
    // use.
    engine::WeakRef<engine::Button> button(privacyButton);
    Platform()->ShowPrivacyOptionsForm(
        [this, life = life(), button, onComplete = std::move(onComplete)](const auto& error) {
            if (!life->object) return;
            if (error) {
                engine::Log::Error(logPrefix + "Showing privacy options form - ERROR " +
                                   error->message);
                if (onComplete) onComplete(error->message);
                Send("ump_option_show_error");
                return;
            }
            if (button)
                button->SetInteractable(Platform()->privacyOptionsRequirementStatus() ==
                                        engine::PrivacyOptionsRequirementStatus::Required);
            engine::Log::Info(logPrefix + "Showing privacy options form - SUCCESS");
            if (onComplete) onComplete("");
            Send("ump_option_show_success");
        });
}

}  // namespace Tolvane
