/*
 * Shows one short message at a time. Toast swaps the text, cancels the pending timed hide, shows
 * the popup with its sound or vibration, sets the touch blocker, and then starts a fresh countdown
 * that ends in Hide. Disabling or destroying the toast also drops the blocker.
 */
#include "game/frontend/kit/ui_toast.h"

#include "game/frontend/kit/ui_sound_player.h"
#include "platform/device/vibration.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

void UIToast::Awake() {
    PopupBase::Awake();
    instance_ = this;
    _timeAnimOutBase = timeAnimationOut;
}

void UIToast::OnDisable() {
    PopupBase::OnDisable();
    SetBlocker(false);
}

void UIToast::OnDestroy() {
    SetBlocker(false);
    // An older toast destroyed after a newer one has registered must not clear the newer one's
    // registration.
    if (instance_.get() == this) instance_.reset();
}

void UIToast::SetBlocker(bool active) {
    if (disableTouch) disableTouch->SetActive(active);
}

void UIToast::Toast(const std::string& text, bool /*_positive*/, ToastType type,
                    float durationAutoHide, bool _disableTouch, bool _autoHide) {
    if (message) message->SetText(text);
    // Without this, the countdown of the previous message would go on and hide the new one early.
    StopRoutines();
    Show({}, [type] { PlayToastFeedback(type); });
    // After the show: a hide it cut short has just deactivated the toast, and the blocker with it.
    SetBlocker(_disableTouch);
    elapsedTime = durationAutoHide;
    if (_autoHide && isActiveAndEnabled()) StartAutoHide();
}

void UIToast::PlayToastFeedback(ToastType type) {
    switch (type) {
        case ToastType::Error:
            UISoundPlayer::PlayIfPresent(UISound::ToastError);
            engine::Handheld::Vibrate(kErrorVibrationMilliseconds);
            break;
        case ToastType::MuteSound:
            break;
        default:
            UISoundPlayer::PlayIfPresent(UISound::ToastNotice);
            break;
    }
}

void UIToast::ForceHide() {
    timeAnimationOut = 0.0f;
    Hide();
}

void UIToast::StartAutoHide() {
    StopRoutines();
    StartCoroutine(AutoHide());
}

void UIToast::StopRoutines() {
    StopAllCoroutines();
}

engine::Routine UIToast::AutoHide() {
    co_await engine::WaitForSeconds(elapsedTime);
    // ForceHide leaves the fade-out time at 0, so the saved duration is put back before a timed
    // hide.
    timeAnimationOut = _timeAnimOutBase;
    Hide();
}
