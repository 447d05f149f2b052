#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One gear of the simulated gearbox.
struct GearData {
    std::string name;
    float minThreshold = 0.0f;  // RPM right after shifting in, and the RPM that shifts down
    float maxThreshold = 0.0f;  // shift-up RPM; the last gear's is the engine's maximum
    float accelSpeed = 0.0f;    // RPM per second on the throttle
    float deccelSpeed = 0.0f;   // RPM per second off it
    float maxSpeed = 0.0f;      // speed / top speed needed before shifting up

    GearData() = default;
    GearData(float minThreshold, float maxThreshold, float accelSpeed, float deccelSpeed,
             std::string name, float maxSpeed);
};

// The gear table a bike's gearbox runs on (content "bikes/gears").
struct GearSpeedDatas {
    std::string reference;
    float maxSpeedBase = 62.5f;
    int maxGear = 8;
    float idleRpm = 600.0f;
    std::vector<GearData> gearDatas;  // [0] is first gear

    // Fills an empty table with `maxGear` evenly spaced gears.
    void ForceData();
    // The gears in use: `maxGear`, or fewer when the table has fewer rows.
    int GearCount() const;

    static GearSpeedDatas Parse(const nlohmann::json& document, std::vector<std::string>& errors);
    // The shared table, read once; a missing or bad file gives the evenly spaced table, with a
    // log line.
    static const GearSpeedDatas& Shared();
};
