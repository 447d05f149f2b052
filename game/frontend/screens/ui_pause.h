#pragma once

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
}

// Over a race when the player pauses: resume, restart or leave the race. Game time stands
// still while it is up; the time scale it had comes back when the screen goes, whichever way
// the player leaves it.
class UIPause : public PopupBase {
public:
    engine::WeakRef<engine::Button> restartBtn, continueBtn, quitBtn;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnHideStart() override;

    bool holdsTime() const { return holdsTime_; }
    // Gives back the time scale held since the pause; nothing when none is held. Every way
    // out of the pause runs it before anything waits on game time.
    void ReleaseTime();

private:
    void OnContinueClick();
    void OnQuitBtnClick();
    void OnRestartClick();
    void HoldTime();

    bool holdsTime_ = false;
    float heldTimeScale_ = 1.0f;
};
