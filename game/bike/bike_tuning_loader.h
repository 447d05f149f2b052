#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bike/bike_tuning.h"

struct BikeTuningLoad {
    BikeTuning tuning;                // defaults wherever the file is missing or wrong
    std::vector<std::string> errors;  // "<file>: <field>: <what is wrong>"

    bool ok() const { return errors.empty(); }
};

// Reads the tuning files of content/bikes/. Every field is optional; a field of the wrong
// kind, out of range or unknown is an error naming the file and field, and keeps its default.
class BikeTuningLoader {
public:
    // "bikes/<id>", the content path of a bike's file.
    static std::string ContentPath(int bikeId);
    // Loads and parses the bike's file; every error is also written to the log.
    static BikeTuningLoad Load(int bikeId);
    static BikeTuningLoad Parse(const nlohmann::json& json, std::string_view fileName,
                                int expectedId);
};
