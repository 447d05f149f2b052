/*
 * Turns the gear JSON into a table, bearing with faults: Parse notes each problem and carries on
 * with defaults where it can. Shared does this once for the whole program, reports the problems,
 * and generates gears if none could be read. Code that indexes the rows should go by GearCount,
 * because maxGear and the number of rows can differ.
 */
#include "game/bike/engine/gear_speed_datas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/storage/content_faults.h"
#include "platform/storage/resources.h"

GearData::GearData(float minThreshold, float maxThreshold, float accelSpeed, float deccelSpeed,
                   std::string name, float maxSpeed)
    : name(std::move(name)),
      minThreshold(minThreshold),
      maxThreshold(maxThreshold),
      accelSpeed(accelSpeed),
      deccelSpeed(deccelSpeed),
      maxSpeed(maxSpeed) {}

void GearSpeedDatas::ForceData() {
    // Rows already present are kept, even if there are fewer than maxGear.
    if (!gearDatas.empty()) return;
    for (int i = 0; i < maxGear; ++i) {
        const auto f = static_cast<float>(i);
        // With 8 gears the first runs from 1000 to 2500 RPM and asks for 0.125 of top speed, and
        // the eighth from 4500 to 6000 and asks for all of it. Ranges overlap, so an up-shift at
        // 2500 lands at 1500, inside the second gear.
        gearDatas.emplace_back(1000.0f + 500.0f * f, 2500.0f + 500.0f * f, 400.0f + 100.0f * f,
                               600.0f + 100.0f * f, "Gear " + std::to_string(i + 1),
                               static_cast<float>(i + 1) / static_cast<float>(maxGear));
    }
}

int GearSpeedDatas::GearCount() const {
    // A maxGear of 8 with 5 rows gives 5, and a negative maxGear gives 0.
    return std::clamp(maxGear, 0, static_cast<int>(gearDatas.size()));
}

GearSpeedDatas GearSpeedDatas::Parse(const nlohmann::json& document,
                                     std::vector<std::string>& errors) {
    GearSpeedDatas table;
    if (!document.is_object()) {
        errors.push_back("expected an object");
        return table;
    }
    const auto number = [&](const nlohmann::json& at, const char* key, float& into) {
        const auto it = at.find(key);
        // A missing key is no error and leaves the default. A wrong type, or a value too large for
        // a float, is noted and leaves the default too.
        if (it == at.end()) return;
        if (!it->is_number() || !std::isfinite(it->get<float>()))
            errors.push_back(std::string(key) + ": not a number");
        else
            into = it->get<float>();
    };
    if (const auto it = document.find("reference"); it != document.end() && it->is_string())
        table.reference = it->get<std::string>();
    number(document, "maxSpeedBase", table.maxSpeedBase);
    number(document, "idleRpm", table.idleRpm);
    if (const auto it = document.find("maxGear"); it != document.end()) {
        // Written as 8.0 the count is a floating-point number in JSON and is refused.
        if (it->is_number_integer() && it->get<int>() >= 0)
            table.maxGear = it->get<int>();
        else
            errors.push_back("maxGear: not a whole number of gears");
    }
    if (const auto it = document.find("gearDatas"); it != document.end()) {
        if (!it->is_array()) {
            errors.push_back("gearDatas: not a list");
            // The fields read so far are still returned.
            return table;
        }
        for (const nlohmann::json& row : *it) {
            if (!row.is_object()) {
                errors.push_back("gearDatas: a row is not an object");
                // Skipping a row moves the later ones down a gear, since position in the list is
                // the gear number.
                continue;
            }
            GearData gear;
            if (const auto name = row.find("name"); name != row.end() && name->is_string())
                gear.name = name->get<std::string>();
            number(row, "minThreshold", gear.minThreshold);
            number(row, "maxThreshold", gear.maxThreshold);
            number(row, "accelSpeed", gear.accelSpeed);
            number(row, "deccelSpeed", gear.deccelSpeed);
            number(row, "maxSpeed", gear.maxSpeed);
            // A row with a bad field is still added, with that field at 0.
            table.gearDatas.push_back(std::move(gear));
        }
    }
    return table;
}

const GearSpeedDatas& GearSpeedDatas::Shared() {
    // The static is set up on the first call and lives until the program ends, so GearEngine can
    // keep a plain pointer to it and errors are reported once.
    static const GearSpeedDatas table = [] {
        std::vector<std::string> errors;
        GearSpeedDatas loaded;
        if (const auto document = engine::Resources::LoadJson("bikes/gears"))
            loaded = Parse(*document, errors);
        else
            errors.push_back("missing or unreadable");
        for (const auto& error : errors) {
            engine::Log::Error("[GearSpeedDatas] bikes/gears.json: " + error);
            engine::ContentFaults::Report("bikes/gears.json: " + error);
        }
        // Good rows survive an error elsewhere in the file. A file that is free of errors but has
        // no rows stays without gears, which GearEngine logs.
        if (!errors.empty() && loaded.gearDatas.empty()) loaded.ForceData();
        return loaded;
    }();
    return table;
}
