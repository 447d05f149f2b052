#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/race/core/opponent_difficulty_rules.h"

struct OpponentDifficultyLoad {
    OpponentDifficulty values;        // defaults wherever the file is missing or wrong
    std::vector<std::string> errors;  // "<file>: <field>: <what is wrong>"

    bool ok() const { return errors.empty(); }
};

// Reads content/opponents/difficulty.json: the speed curves and the rating values.
class OpponentDifficultyLoader {
public:
    static constexpr const char* kPath = "opponents/difficulty";

    // Loads and parses the file; every error is also written to the log.
    static OpponentDifficultyLoad Load();
    static OpponentDifficultyLoad Parse(const nlohmann::json& json, std::string_view fileName);
};
