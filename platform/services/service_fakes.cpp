/*
 * Plays a consent flow from scripted fields. Each request wraps its answer in a closure for
 * Deliver, which runs it at once or holds it for Answer. The closures read the fields when they
 * run, so a test can still change the outcome of a held answer.
 */
#include "platform/services/service_fakes.h"

namespace engine {

void ScriptedConsent::Reset() {
    ++resets;
    status_ = ConsentStatus::Unknown;
}

void ScriptedConsent::Deliver(std::function<void()> answer) {
    if (deferAnswers)
        held_.push_back(std::move(answer));
    else
        answer();
}

void ScriptedConsent::Answer() {
    // Moved out first, so that a request made by an answer waits for the next Answer instead of
    // growing the vector being walked.
    auto held = std::move(held_);
    held_.clear();
    for (auto& answer : held) answer();
}

void ScriptedConsent::Update(const ConsentRequestParameters&, ConsentCallback onDone) {
    Deliver([this, onDone = std::move(onDone)] {
        if (!updateError)
            status_ = regionNeedsConsent ? ConsentStatus::Required : ConsentStatus::NotRequired;
        if (onDone) onDone(updateError);
    });
}

void ScriptedConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    Deliver([this, onDismissed = std::move(onDismissed)] {
        if (!formError && status_ == ConsentStatus::Required) {
            ++formsShown;
            // A refusal keeps consent required: adverts stay off.
            if (playerAccepts) status_ = ConsentStatus::Obtained;
        }
        if (onDismissed) onDismissed(formError);
    });
}

void ScriptedConsent::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
    Deliver([onDismissed = std::move(onDismissed)] {
        if (onDismissed) onDismissed(std::nullopt);
    });
}

}  // namespace engine
