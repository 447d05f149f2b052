#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"

// What the scene and the tables offer the grid.
struct SpawnInputs {
    int aiCount = 5;    // opponents the scene asks for
    int gridSlots = 0;  // start slots of the grid
    int bikeCount = 0;  // bikes in the bike table
    int nameCount = 0;  // opponents' names available
    int flagCount = 0;  // opponents' flags available
};

// Who starts where. The player takes slot 4 or 5 and opponents fill every other slot up to
// the racer count; a grid or a table too small for that gives a smaller race, each cut
// written as a warning.
struct SpawnPlan {
    int racers = 0;  // the player and the opponents; 0 when no race can start
    int playerSlot = 0;
    std::vector<int> opponentSlots;             // in slot order
    bool opponentsShareThePlayersBike = false;  // the table holds no other bike
    bool namesMissing = false;
    bool flagsMissing = false;
    std::vector<std::string> warnings;

    static SpawnPlan Make(const SpawnInputs& inputs, engine::Random& random);
    // The lane of a slot: slot - racers / 2 (integer division).
    static int Lane(int slot, int racers) { return slot - racers / 2; }
};
