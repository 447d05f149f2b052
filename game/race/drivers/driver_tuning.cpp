/*
 * Reads a driver's steering curve, look-ahead curve and lowest throttle from JSON and copies them
 * onto a CarInput added to the bike. Problems are collected in the result instead of stopping the
 * load, so a caller that cares must check ok().
 */
#include "game/race/drivers/driver_tuning.h"

#include "game/app/shared/content_fields.h"
#include "game/bike/tressik.h"
#include "game/race/drivers/car_input.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/resources.h"

DriverTuningLoad DriverTuningLoader::Parse(const nlohmann::json& json, std::string_view fileName) {
    DriverTuningLoad load;
    ContentErrors errors{std::string(fileName), load.errors};
    if (!json.is_object()) {
        errors.Fail("(file)", "expected an object");
        return load;
    }
    ContentFields fields(&json, "", errors);
    fields.Curve("steerAmount", load.tuning.steerAmount);
    fields.Curve("deltaFocusDistance", load.tuning.deltaFocusDistance);
    fields.Float("minAccel", load.tuning.minAccel, ContentRange::Fraction);
    return load;
}

DriverTuningLoad DriverTuningLoader::Load(std::string_view name) {
    // The resource path has no extension, while messages name the full file: "player" loads
    // drivers/player and reports drivers/player.json.
    const std::string path = "drivers/" + std::string(name);
    const std::string fileName = path + ".json";
    DriverTuningLoad load;
    if (const auto json = engine::Resources::LoadJson(path))
        load = Parse(*json, fileName);
    else
        load.errors.push_back(fileName + ": missing or unreadable");
    ReportContentErrors("[Driver]", load.errors);
    return load;
}

CarInput& PlayerDriverTemplate::Attach(Tressik& bike, const DriverTuning& tuning) {
    // Each call adds another CarInput, so attach once per bike, before its first physics step
    // reads the curves.
    auto& driver = bike.gameObject().AddComponent<CarInput>();
    driver.steerAmount = tuning.steerAmount;
    driver.deltaFocusDistance = tuning.deltaFocusDistance;
    driver.minAccel = tuning.minAccel;
    return driver;
}
