/*
 * Passes a pause click to the registered screen root; without one the click does nothing.
 */
#include "game/frontend/kit/race_display_link.h"

#include "game/frontend/kit/screen_root.h"

void RaceDisplayLink::OnPauseClick() {
    if (ScreenRoot* ui = ScreenRoot::Current()) ui->OnPauseGame(true);
}
