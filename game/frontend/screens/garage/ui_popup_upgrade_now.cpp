/*
 * Closes the popup from either button; the upgrade button then also runs the action handed in from
 * outside, if there is one.
 */
#include "game/frontend/screens/garage/ui_popup_upgrade_now.h"

#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "platform/ui/button.h"

void UIPopupUpgradeNow::Start() {
    BindButton(btnClose.get(), [this] { Hide(); });
    BindButton(btnUpgrade.get(), [this] { OnUpgrade(); });
}

void UIPopupUpgradeNow::OnUpgrade() {
    if (SoundFX* fx = SoundFX::Instance()) fx->ClickSnd();
    // Hidden before the action runs, so whatever the action opens comes after this popup's Hide.
    Hide();
    if (onUpgrade) onUpgrade();
}
