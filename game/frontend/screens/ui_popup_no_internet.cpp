/*
 * Binds the close button after the base class has woken, and hides the popup on a tap.
 */
#include "game/frontend/screens/ui_popup_no_internet.h"

#include "game/frontend/kit/button_binding.h"
#include "platform/ui/button.h"

void UIPopupNoInternet::Awake() {
    PopupBase::Awake();
    BindButton(btnClose.get(), [this] { OnClose(); });
}

void UIPopupNoInternet::OnClose() {
    Hide();
}
