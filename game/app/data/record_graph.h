#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/app/data/event_data.h"
#include "game/app/data/player_model.h"
#include "game/app/data/save_load_notes.h"
#include "platform/nrbf/value.h"

// Library name of every game class in the save files.
inline constexpr std::string_view kGameLibraryName =
    "MotoCircuit, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The object graph of a save root as the binary formatter lays it out: classes under their own
// names in the game library, lists as the framework's generic list filled by Add, enums as
// enum records, equal strings as one shared string.
engine::nrbf::ObjectPtr PlayerModelToGraph(const PlayerModel& record);
engine::nrbf::ObjectPtr EventDataToGraph(const EventData& record);

// The save root in a graph. Members are matched by name whatever the library (inherited ones
// also as "Base+member"). Unknown members are skipped; missing ones, ones of the wrong kind and
// enum values outside their enumeration keep the member's default; a null nested record or
// list is a fresh one; each of these goes into `notes`. A root of another class gives none and
// the reason.
std::optional<PlayerModel> PlayerModelFromGraph(const engine::nrbf::ClassObject& root,
                                                std::string* error = nullptr,
                                                SaveLoadNotes* notes = nullptr);
std::optional<EventData> EventDataFromGraph(const engine::nrbf::ClassObject& root,
                                            std::string* error = nullptr,
                                            SaveLoadNotes* notes = nullptr);
