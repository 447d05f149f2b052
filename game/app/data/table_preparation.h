#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The authoring steps of the tables (ForceData, and SortData of the bike table) run on the
// JSON of one table file, for the content tool. The table is named by its file's stem in
// content/tables ("bikes", "colors", "levels", "event_e", "flip_images", ...).
enum class TableStep { Force, Sort };

// The prepared table; none, with the reason, for an unknown table, a step the table lacks or
// JSON that is no such table (the reason names the field).
std::optional<nlohmann::ordered_json> PrepareTableJson(std::string_view table, TableStep step,
                                                       const nlohmann::json& json,
                                                       std::string* error);
