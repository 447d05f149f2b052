#pragma once

#include "game/bike/engine/gear_speed_datas.h"

// Where the simulated gearbox stands: gear -1 is below first gear, 0 .. gears - 1 a row of
// the table.
struct GearboxState {
    int gear = -1;
    float rpm = 0.0f;
    bool changing = false;  // an up-shift is under way
    float targetRpm = 0.0f;
    float delta = 0.0f;  // RPM per second during the shift
};

struct GearboxInput {
    bool accelerating = false;
    float speedRatio = 0.0f;  // speed / top speed
    float dt = 0.0f;
};

// One frame of the gearbox that turns throttle and speed into a gear and an engine speed.
class GearboxRules {
public:
    static constexpr float kShiftSeconds = 0.3f;
    static constexpr float kLimiterPull = 4.0f;   // times a gear's off-throttle rate
    static constexpr float kTopGearFloor = 0.9f;  // of maxRPM, and of the speed ratio

    // The last gear's shift-up RPM; 0 without gears.
    static float MaxRpm(const GearSpeedDatas& table);
    // True when an up-shift starts this frame (the state then carries its target and rate).
    static bool Step(GearboxState& state, const GearSpeedDatas& table, const GearboxInput& input);
    // The end of an up-shift: the engine lands on the new gear's lower threshold.
    static void FinishShift(GearboxState& state);
};
