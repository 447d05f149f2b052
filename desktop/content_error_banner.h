#pragma once

#include <string>

// A damaged or missing content file: said on standard error and, at the foot of the screen, in a
// red banner that stays up, so the player knows why nothing is saved this run. Nothing for an empty
// text.
void ShowContentError(const std::string& error);
