/*
 * Reads a save stream in two stages: a fast direct pass, then the object graph for whatever that
 * pass declines. The direct pass gives no reason for declining, so errors and notes come from the
 * graph stage alone.
 */
#include "game/app/data/save_stream.h"

#include "game/app/data/record_graph.h"
#include "game/app/data/save_stream_direct.h"
#include "platform/nrbf/reader.h"

template <SaveRoot T>
std::optional<T> ReadSaveStreamByGraph(std::span<const uint8_t> bytes, std::string* error,
                                       SaveLoadNotes* notes) {
    const auto stream = engine::nrbf::Read(bytes);
    if (!stream.ok()) {
        if (error) *error = stream.error;
        return std::nullopt;
    }
    // The branches return different optional types, so the choice must be made at compile time.
    if constexpr (std::same_as<T, PlayerModel>)
        return PlayerModelFromGraph(*stream.root, error, notes);
    else
        return EventDataFromGraph(*stream.root, error, notes);
}

template <SaveRoot T>
std::optional<T> ReadSaveStream(std::span<const uint8_t> bytes, std::string* error,
                                SaveLoadNotes* notes) {
    // The direct reader takes every stream laid out as saves are written, and only those.
    if (auto record = ReadSaveStreamDirect<T>(bytes)) return record;
    // When the direct read succeeds, `error` and `notes` stay as the caller passed them, since
    // nothing was defaulted.
    return ReadSaveStreamByGraph<T>(bytes, error, notes);
}

// The template bodies are visible only in this source, so each root type needs its instantiations
// here to link elsewhere.
template std::optional<PlayerModel> ReadSaveStreamByGraph<PlayerModel>(std::span<const uint8_t>,
                                                                       std::string*,
                                                                       SaveLoadNotes*);
template std::optional<EventData> ReadSaveStreamByGraph<EventData>(std::span<const uint8_t>,
                                                                   std::string*, SaveLoadNotes*);
template std::optional<PlayerModel> ReadSaveStream<PlayerModel>(std::span<const uint8_t>,
                                                                std::string*, SaveLoadNotes*);
template std::optional<EventData> ReadSaveStream<EventData>(std::span<const uint8_t>, std::string*,
                                                            SaveLoadNotes*);
