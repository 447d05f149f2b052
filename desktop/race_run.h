#pragma once

#include "desktop/command_line.h"

// One race (`--race MAP`) on the game session, without the menus: in the window until it is
// closed (or `--seconds` of real time), or headless on the autopilot until the race ends (or
// `--seconds` of game time). Prints the ordered result rows when the race ends and returns the
// process's exit code.
int RunRace(const CommandLine& options);
