#pragma once

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
}

// Tells the player the device is offline; the router opens it at start-up and when a race is
// asked for offline.
class UIPopupNoInternet : public PopupBase {
public:
    engine::WeakRef<engine::Button> btnClose;

    void Awake() override;

private:
    void OnClose();
};
