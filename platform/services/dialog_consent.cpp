/*
 * Answers consent questions with a dialog of its own and keeps the player's choice in the
 * preferences. The status starts from the stored choice, and Update works it out again from the
 * region settings. When it is Required, the form is shown, or a configured answer is stored if
 * there is no window. A button press ends in Answer, which stores the choice, closes the dialog
 * and runs the waiting callback. One dialog and one waiting callback exist at a time.
 */
#include "platform/services/dialog_consent.h"

#include "platform/core/log.h"
#include "platform/services/overlay_widgets.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace engine {

namespace {

using namespace OverlayWidgets;

std::string StoredChoice() {
    return PlayerPrefs::GetString(DialogConsent::kChoiceKey);
}

}  // namespace

DialogConsent::DialogConsent(Settings settings) : settings_(settings) {
    const std::string choice = StoredChoice();
    if (choice == "Obtained") status_ = ConsentStatus::Obtained;
    // A refusal counts as Required, so adverts stay off and the form may ask again.
    if (choice == "Refused") status_ = ConsentStatus::Required;
}

DialogConsent::~DialogConsent() {
    // The button listeners hold this object, so the dialog must go with it.
    if (dialog_) Object::Destroy(dialog_.get());
}

bool DialogConsent::canRequestAds() const {
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

PrivacyOptionsRequirementStatus DialogConsent::privacyOptionsRequirementStatus() const {
    return settings_.regionNeedsConsent ? PrivacyOptionsRequirementStatus::Required
                                        : PrivacyOptionsRequirementStatus::NotRequired;
}

void DialogConsent::Reset() {
    // Unknown blocks adverts until Update sets a new status.
    status_ = ConsentStatus::Unknown;
    PlayerPrefs::DeleteKey(kChoiceKey);
    PlayerPrefs::Save();
}

void DialogConsent::Update(const ConsentRequestParameters& parameters, ConsentCallback onDone) {
    const bool needed =
        settings_.regionNeedsConsent || parameters.debugGeography == DebugGeography::EEA;
    if (!needed) {
        status_ = ConsentStatus::NotRequired;
    } else if (StoredChoice() == "Obtained") {
        status_ = ConsentStatus::Obtained;
    } else {
        // Covers both a stored refusal and no answer yet.
        status_ = ConsentStatus::Required;
    }
    // Runs before Update returns, so the caller must be ready for it.
    if (onDone) onDone(std::nullopt);
}

void DialogConsent::Store(bool accepts) {
    status_ = accepts ? ConsentStatus::Obtained : ConsentStatus::Required;
    PlayerPrefs::SetString(kChoiceKey, accepts ? "Obtained" : "Refused");
    PlayerPrefs::Save();
}

void DialogConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    // Unknown also passes here without a form, so Update has to come first.
    if (status_ != ConsentStatus::Required) {
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    if (!settings_.window) {
        Log::Info(std::string("[Consent] no window: the configured answer, ") +
                  (settings_.headlessAccepts ? "accept" : "refuse"));
        Store(settings_.headlessAccepts);
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    ShowDialog(std::move(onDismissed), false);
}

void DialogConsent::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
    // Unlike the required form, this leaves the stored choice untouched when there is no window.
    if (!settings_.window) {
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    ShowDialog(std::move(onDismissed), true);
}

void DialogConsent::ShowDialog(ConsentCallback onDismissed, bool privacyOptions) {
    if (dialog_) {
        // The first caller's callback stays in pending_; only the newcomer gets the error.
        if (onDismissed) onDismissed(ConsentError{"a consent form is already shown"});
        return;
    }
    pending_ = std::move(onDismissed);
    GameObject& canvas = MakeCanvas("Consent", 30100);
    dialog_ = &canvas;
    GameObject& backdrop = Box("Backdrop", canvas.transform(), kBackdrop, {}, {}, {});
    GameObject& card = Box("Card", backdrop.transform(), kCard, {0.5f, 0.5f}, {0, 0}, {820, 440});
    Label("Title", card.transform(), privacyOptions ? "Privacy options" : "Your privacy", 40, kInk,
          {0.5f, 1.0f}, {0, -70}, {760, 60});
    Label("Body", card.transform(),
          "Moto Circuit shows adverts to stay free. With your consent they may be "
          "personalised; without it no advert is requested. You can change this later.",
          24, kInk, {0.5f, 0.5f}, {0, 30}, {760, 120});
    Button& accept = MakeButton("Accept", card.transform(), "Accept", kAccent, {0.5f, 0.0f},
                                {170, 80}, {300, 76});
    Button& refuse = MakeButton("Refuse", card.transform(), "Do not consent", kQuiet, {0.5f, 0.0f},
                                {-170, 80}, {300, 76});
    accept.onClick.AddListener([this] { Answer(true); });
    refuse.onClick.AddListener([this] { Answer(false); });
}

void DialogConsent::Answer(bool accepts) {
    // Ignores a further press once an answer has been taken, so the callback can't run twice.
    if (!dialog_) return;
    Store(accepts);
    Object::Destroy(dialog_.get());
    dialog_ = nullptr;
    // The choice is stored and the dialog cleared by now, so the callback sees the new status and
    // may open another form. A moved-from std::function has no specified content, so pending_ is
    // emptied before the call, not after, where it would wipe a newly set callback.
    if (auto done = std::move(pending_)) {
        pending_ = nullptr;
        // A refusal is no error either; callers learn the answer from canRequestAds.
        done(std::nullopt);
    }
}

}  // namespace engine
