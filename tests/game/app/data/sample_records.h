#pragma once

#include "game/app/data/event_data.h"
#include "game/app/data/player_model.h"

// Records with every member away from its default; the C# interop cases build the same ones
// (tests/interop/SaveRecords.cs).
namespace sample {

engine::DateTime LoginTime();
engine::DateTime FreeGoldTime();

PlayerModel FullPlayer();
EventData FullEvents();
// A new record with the two clock-set dates fixed.
PlayerModel DefaultPlayer();

}  // namespace sample
