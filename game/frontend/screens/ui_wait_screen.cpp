/*
 * Shows a blocking toast for a set time, then posts the success action to the main thread.
 * isActive is true from the request until the wait ends, is forced to hide or the component is
 * disabled.
 */
#include "game/frontend/screens/ui_wait_screen.h"

#include "game/frontend/kit/ui_toast.h"
#include "platform/loop/runtime.h"

void UIWaitScreen::_waitForLoading(const std::string& mesage, float _timeWait, Action _onStart,
                                   Action _onSuccess) {
    isActive = true;
    if (UIToast* toast = UIToast::Instance())
        toast->Toast(mesage, true, ToastType::MuteSound, 0.5f, true, false);
    if (_onStart) engine::Runtime::Current().mainThread().Post(this, std::move(_onStart));
    // The old wait must stop here, or it would hide the new toast early and post its own success.
    if (wait_.IsRunning()) StopCoroutine(wait_);
    wait_ = StartCoroutine(Wait(_timeWait, std::move(_onSuccess)));
}

engine::Routine UIWaitScreen::Wait(float seconds, Action onSuccess) {
    co_await engine::WaitForSeconds(seconds);
    HideToast();
    if (isActive && onSuccess)
        engine::Runtime::Current().mainThread().Post(this, std::move(onSuccess));
    isActive = false;
}

void UIWaitScreen::_forceHide() {
    if (wait_.IsRunning()) StopCoroutine(wait_);
    isActive = false;
    HideToast();
}

void UIWaitScreen::OnDisable() {
    isActive = false;
    if (wait_.IsRunning()) StopCoroutine(wait_);
}

void UIWaitScreen::HideToast() {
    if (UIToast* toast = UIToast::Instance()) {
        toast->timeAnimationOut = 0.0f;
        toast->Hide();
    }
}
