/*
 * Turns the rate button into a review request, with the store page as fallback, while the ignore
 * button only hides the popup.
 */
#include "game/frontend/screens/ui_popup_rate.h"

#include "game/app/data/data_manager.h"
#include "game/frontend/kit/button_binding.h"
#include "platform/core/log.h"
#include "platform/services/review.h"
#include "platform/ui/button.h"

void UIPopupRate::Awake() {
    PopupBase::Awake();
    BindButton(rateBtn.get(), [this] { OnClickRate(); });
    BindButton(ignoreBtn.get(), [this] { OnClickIgnore(); });
}

void UIPopupRate::OnClickRate() {
    // Copied so that the callback does not need the popup, which may be gone when the review flow
    // answers.
    const std::string host = storeHost;
    const std::string bundle = bundle_android;
    RequestReview([host, bundle](bool success) {
        if (!success) engine::OpenStorePage(host, "/store/apps/details", "id=" + bundle);
    });
    // Does not wait for the review: OnRateApp is called whatever the result turns out to be.
    if (DataManager* data = DataManager::Instance) {
        data->OnRateApp();
        Hide();
    }
}

void UIPopupRate::OnClickIgnore() {
    Hide();
}

void UIPopupRate::RequestReview(std::function<void(bool)> onDone) {
    const engine::ReviewService& review = engine::ReviewService::Current();
    // The service is captured by reference, so it has to outlive the flow.
    review.RequestReviewFlow([&review, onDone](const engine::ReviewService::Info& info) {
        // Both failure and launch end in onDone, so the caller's fallback covers a prompt that
        // could not load.
        if (info.error) {
            engine::Log::Error("Handle error when loading review prompt");
            if (onDone) onDone(false);
            return;
        }
        review.LaunchReviewFlow(info, [onDone](bool success) {
            engine::Log::Info(std::string("LaunchReviewFlow: ") + (success ? "True" : "False") +
                              ", done: True, error: NoError");
            if (onDone) onDone(success);
        });
    });
}
