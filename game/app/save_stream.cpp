/*
 * Converts save records to bytes and back in two stages, with the object graph of record_graph in
 * between. Writing builds the graph and then serialises it; reading parses the bytes first and
 * maps the graph to a record only if that worked.
 */
#include "game/app/save_stream.h"

#include "game/app/record_graph.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

std::vector<uint8_t> WriteSaveStream(const PlayerModel& record) {
    return engine::nrbf::Write(PlayerModelToGraph(record));
}

std::vector<uint8_t> WriteSaveStream(const EventData& record) {
    return engine::nrbf::Write(EventDataToGraph(record));
}

template <SaveRoot T>
std::optional<T> ReadSaveStream(std::span<const uint8_t> bytes, std::string* error,
                                SaveLoadNotes* notes) {
    const auto stream = engine::nrbf::Read(bytes);
    // Bytes that do not parse end here with the parser's message, so root is used only after a
    // good read.
    if (!stream.ok()) {
        if (error) *error = stream.error;
        return std::nullopt;
    }
    if constexpr (std::same_as<T, PlayerModel>)
        return PlayerModelFromGraph(*stream.root, error, notes);
    else
        return EventDataFromGraph(*stream.root, error, notes);
}

// The template's body is in this source file, so each record type that callers read needs its own
// instantiation here.
template std::optional<PlayerModel> ReadSaveStream<PlayerModel>(std::span<const uint8_t>,
                                                                std::string*, SaveLoadNotes*);
template std::optional<EventData> ReadSaveStream<EventData>(std::span<const uint8_t>, std::string*,
                                                            SaveLoadNotes*);
