#pragma once

#include "game/frontend/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
}

// Over a race when the player pauses: resume, restart or leave the race.
class UIPause : public PopupBase {
public:
    engine::WeakRef<engine::Button> restartBtn, continueBtn, quitBtn;

    void Awake() override;

private:
    void OnContinueClick();
    void OnQuitBtnClick();
    void OnRestartClick();
};
