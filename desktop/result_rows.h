#pragma once

#include <string>
#include <vector>

#include "game/app/data/fake_player_data.h"

// A race's result as the executable prints it: a heading, the player's place (his row's, as the
// result screen shows it; `rank` only where the rows have no player) and pick-ups, then one
// line per racer in finishing order.
void PrintResultRows(const std::string& heading, const std::vector<FakePlayerData>& rows, int rank,
                     int coins, int cash);
