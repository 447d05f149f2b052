#pragma once

#include "desktop/command_line.h"

// One race, as the player starts it. Each returns the process's exit code and prints the
// ordered result rows when the race ends.

// In a window with the renderer, until the window is closed (or `seconds` of real time).
int RunRaceWindowed(const CommandLine& options);

// Without a window or sound, on the autopilot, until the race ends (or `seconds` of game time).
int RunRaceHeadless(const CommandLine& options);
