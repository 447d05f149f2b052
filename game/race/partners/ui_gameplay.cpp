/*
 * Schedules the race's resume after a crash; the race controller is looked up only when the delay
 * ends, as it may be gone by then.
 */
#include "game/race/partners/ui_gameplay.h"

#include "game/race/game_controller.h"

void UIGameplay::OnDead() {
    Invoke(
        [] {
            if (GameController* race = GameController::Instance()) race->OnResume();
        },
        kReviveSeconds);
}
