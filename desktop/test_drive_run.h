#pragma once

#include "desktop/command_line.h"

// The test drive on the game session: in the window until it is closed (or `--seconds` of
// real time), or headless for `--seconds` of game time (10 when not given), printing the
// drive's figures. Returns the process's exit code.
int RunTestDrive(const CommandLine& options);
