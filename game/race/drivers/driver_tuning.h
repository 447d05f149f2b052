#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/animation_curve.h"

class CarInput;
class Tressik;

// The route-following values a racer template gives its driver.
struct DriverTuning {
    engine::AnimationCurve steerAmount;         // steering gain by speed
    engine::AnimationCurve deltaFocusDistance;  // look-ahead distance by speed
    float minAccel = 0.5f;
};

struct DriverTuningLoad {
    DriverTuning tuning;              // defaults wherever the file is missing or wrong
    std::vector<std::string> errors;  // "<file>: <field>: <what is wrong>"

    bool ok() const { return errors.empty(); }
};

// Reads content/drivers/<name>.json.
class DriverTuningLoader {
public:
    static constexpr const char* kPlayer = "player";

    // Loads and parses the driver's file; every error is also written to the log.
    static DriverTuningLoad Load(std::string_view name);
    static DriverTuningLoad Parse(const nlohmann::json& json, std::string_view fileName);
};

// Puts the player's driver on a built bike, with the template's route-following values.
class PlayerDriverTemplate {
public:
    static CarInput& Attach(Tressik& bike, const DriverTuning& tuning);
};
