/*
 * Turns a save stream's bytes into JSON and back. Reading has no type tag to go by, so it tries
 * the bytes as a player record, then as an event record, and stores the result under that class's
 * name. Writing goes the other way: the single root key picks the record type, which is filled
 * from the JSON and serialised.
 */
#include "game/app/data/save_json.h"

#include "game/app/data/json_members.h"
#include "game/app/data/save_record_members.h"
#include "game/app/data/save_stream.h"

std::optional<nlohmann::ordered_json> SaveFileToJson(std::span<const uint8_t> bytes,
                                                     std::string* error) {
    std::string playerError;
    if (auto player = ReadSaveStream<PlayerModel>(bytes, &playerError)) {
        nlohmann::ordered_json json;
        json["PlayerModel"] = RecordToJson(*player);
        return json;
    }
    std::string eventError;
    if (auto events = ReadSaveStream<EventData>(bytes, &eventError)) {
        nlohmann::ordered_json json;
        json["EventData"] = RecordToJson(*events);
        return json;
    }
    // Reached only when both attempts fail; a successful read leaves `error` untouched.
    if (error)
        *error =
            "not a player record (" + playerError + ") nor an event record (" + eventError + ")";
    return std::nullopt;
}

std::optional<std::string> SaveFileToJsonText(std::span<const uint8_t> bytes, std::string* error) {
    const auto json = SaveFileToJson(bytes, error);
    if (!json) return std::nullopt;
    // The default strict handler would throw on invalid UTF-8.
    return json->dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::vector<uint8_t>> SaveFileFromJson(const nlohmann::json& json,
                                                     std::string* error) {
    try {
        // The object test is needed beside the size: [5] also has size 1, but its iterator has no
        // key.
        if (!json.is_object() || json.size() != 1)
            throw JsonFieldError("expected an object with one key, PlayerModel or EventData");
        const std::string root = json.begin().key();
        const nlohmann::json& members = json.begin().value();
        if (root == "PlayerModel") {
            PlayerModel player;
            json_members::ReadValue(members, root, player);
            return WriteSaveStream(player);
        }
        if (root == "EventData") {
            EventData events;
            json_members::ReadValue(members, root, events);
            return WriteSaveStream(events);
        }
        throw JsonFieldError(root + ": expected PlayerModel or EventData");
    } catch (const JsonFieldError& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}
