#pragma once

#include <string>

#include "game/frontend/kit/popup_base.h"
#include "platform/loop/routine.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

enum class ToastType { Notice = 0, Error = 1, MuteSound = 2 };

// The short message popup every screen uses; errors also vibrate the device.
class UIToast : public PopupBase {
public:
    static constexpr int kErrorVibrationMilliseconds = 200;

    engine::WeakRef<engine::Text> message;
    // A full-screen blocker, active while a toast that asks to block touches is up, and never
    // longer than the toast; may be absent.
    engine::WeakRef<engine::GameObject> disableTouch;
    // Seconds until the automatic hide.
    float elapsedTime = 0.0f;

    static UIToast* Instance() { return instance_.get(); }

    // Also becomes the instance and remembers its hide duration.
    void Awake() override;
    // A toast that is hidden (or destroyed) takes its blocker with it.
    void OnDisable() override;
    void OnDestroy() override;

    // Shows `message`; a toast already up is replaced and its automatic hide starts again.
    // `_positive` has no effect.
    void Toast(const std::string& message, bool _positive = true,
               ToastType type = ToastType::Notice, float durationAutoHide = 0.5f,
               bool _disableTouch = false, bool _autoHide = true);
    // Hides at once.
    void ForceHide();

private:
    void StartAutoHide();
    void StopRoutines();
    engine::Routine AutoHide();
    static void PlayToastFeedback(ToastType type);
    void SetBlocker(bool active);

    float _timeAnimOutBase = 1.0f;
    static inline engine::WeakRef<UIToast> instance_;
};
