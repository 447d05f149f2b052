/*
 * Turns a press of the pause button into a pause or a resume. The choice is a pure function of the
 * active screen and of whether a race display exists; Update gathers those two facts and carries
 * out the answer.
 */
#include "game/frontend/screens/pause_key.h"

#include "game/frontend/kit/race_display_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/input/input.h"

PauseKeyAction PauseKeyActionFor(UIGameState activeScreen, bool raceDisplay) {
    if (!raceDisplay) return PauseKeyAction::None;
    if (activeScreen == UIGameState::Ingame) return PauseKeyAction::Pause;
    if (activeScreen == UIGameState::Pause) return PauseKeyAction::Resume;
    return PauseKeyAction::None;
}

void PauseKey::Update() {
    if (!engine::Input::GetButtonDown(buttonName)) return;
    UIManager* ui = UIManager::Instance();
    RaceDisplayLink* display = RaceDisplayLink::Current();
    if (!ui) return;
    // Pause is returned only when the display is non-null, so that case can call through the
    // pointer without a check.
    switch (PauseKeyActionFor(ui->lastStateActive, display != nullptr)) {
        case PauseKeyAction::Pause:
            display->OnPauseClick();
            break;
        case PauseKeyAction::Resume:
            if (SoundFX* fx = SoundFX::Instance()) fx->ClickSnd();
            ui->OnPauseGame(false);
            break;
        case PauseKeyAction::None:
            break;
    }
}
