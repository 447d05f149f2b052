#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "game/app/data/event_data.h"
#include "game/app/data/player_model.h"
#include "game/app/data/save_load_notes.h"

// The bytes of a save file: one binary-formatter stream whose root is the record. Written
// straight from the record; read straight back when laid out as written, else through the
// object graph (save_stream_direct.h has both readers).

template <class T>
concept SaveRoot = std::same_as<T, PlayerModel> || std::same_as<T, EventData>;

std::vector<uint8_t> WriteSaveStream(const PlayerModel& record);
std::vector<uint8_t> WriteSaveStream(const EventData& record);

// The record in a stream, or none with the reason: damaged or truncated streams, a root of
// another class. Bytes after the stream's end are ignored. Members the record had to default
// (missing, unknown, of the wrong kind, out of their enumeration, null records) go to `notes`.
template <SaveRoot T>
std::optional<T> ReadSaveStream(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                SaveLoadNotes* notes = nullptr);
