#pragma once

#include "desktop/command_line.h"

// The test drive, as the player starts it. Each returns the process's exit code.

// In a window with the renderer, driven by the keyboard and gamepad, until the window is
// closed (or `seconds` of real time have passed, when given).
int RunWindowed(const CommandLine& options);

// Without a window or sound for `seconds` of game time (10 when not given), building what
// would be drawn each frame; prints the drive's figures.
int RunHeadless(const CommandLine& options);
