#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A save file as JSON, for support and for players who move their progress: one key naming
// the root class ("PlayerModel" or "EventData") holding the record's members.

// None, with the reason, when the bytes hold neither record.
std::optional<nlohmann::ordered_json> SaveFileToJson(std::span<const uint8_t> bytes,
                                                     std::string* error);
// The record as indented JSON text; text that is no valid UTF-8 is shown with replacement
// characters (U+FFFD), so any loadable save prints.
std::optional<std::string> SaveFileToJsonText(std::span<const uint8_t> bytes, std::string* error);
// The save file's bytes; none, with the reason naming the field, for JSON that is no record.
std::optional<std::vector<uint8_t>> SaveFileFromJson(const nlohmann::json& json,
                                                     std::string* error);
