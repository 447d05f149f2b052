#pragma once

#include <string>

// A damaged or missing content file: said on standard error and, at the foot of the screen, in a
// red banner that stays up, so the player knows why nothing is saved this run. Nothing for an empty
// text.
void ShowContentError(const std::string& error);

// The exit code of a headless run that stopped on damaged content.
inline constexpr int kContentDamagedExit = 3;

// The run's content fault for the player: `dataError` (the data manager's) when set, else the
// faults found since; empty on sound content.
std::string CurrentContentError(const std::string& dataError);
