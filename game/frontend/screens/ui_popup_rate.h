#pragma once

#include <functional>
#include <string>

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
}

// Asks the player to rate the game: the store's review, or its page when that cannot run, and
// a one-time coin bonus.
class UIPopupRate : public PopupBase {
public:
    engine::WeakRef<engine::Button> rateBtn, ignoreBtn;
    std::string appID_ios;
    std::string bundle_android;  // the game's store identifier, a setting
    std::string storeHost = "play.google.com";

    void Awake() override;
    void OnClickRate();
    void OnClickIgnore();
    // The review flow; `onDone` with whether it succeeded.
    void RequestReview(std::function<void(bool)> onDone);
};
