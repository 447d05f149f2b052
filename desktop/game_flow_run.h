#pragma once

#include "desktop/command_line.h"

// The game as the player starts it, on the game session: the service stand-ins, the splash,
// the main scene with the start-up and the first screens, home, and races through the router.
// With `--autopilot` the menu pilot presses on and the autopilot rides. Prints each screen
// passed and each race's result rows; returns the process's exit code.
int RunGame(const CommandLine& options);
