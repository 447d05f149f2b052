/*
 * Passes a pause click to the UI manager, or drops it when there is none.
 */
#include "game/frontend/race_display_link.h"

#include "game/frontend/ui_manager.h"

void RaceDisplayLink::OnPauseClick() {
    if (UIManager* ui = UIManager::Instance()) ui->OnPauseGame(true);
}
