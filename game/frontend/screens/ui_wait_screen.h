#pragma once

#include <functional>
#include <string>

#include "game/app/shared/singleton.h"
#include "platform/loop/routine.h"

// The toast as a timed wait message that blocks touches, with start and success callbacks.
// A new wait replaces a running one; a forced hide ends it without success.
class UIWaitScreen : public Singleton<UIWaitScreen> {
public:
    using Action = std::function<void()>;

    bool isActive = false;

    void _waitForLoading(const std::string& mesage, float _timeWait, Action _onStart,
                         Action _onSuccess);
    void _forceHide();

    void OnDisable() override;

private:
    engine::Routine Wait(float seconds, Action onSuccess);
    static void HideToast();

    engine::RoutineHandle wait_;
};
