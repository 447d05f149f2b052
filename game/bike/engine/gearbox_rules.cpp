/*
 * Advances the gearbox by plain arithmetic on the state it is given, keeping nothing between
 * calls. Step only begins an up-shift; the caller has to end it with FinishShift after
 * kShiftSeconds.
 */
#include "game/bike/engine/gearbox_rules.h"

#include <algorithm>

float GearboxRules::MaxRpm(const GearSpeedDatas& table) {
    const int n = table.GearCount();
    return n > 0 ? table.gearDatas[static_cast<size_t>(n - 1)].maxThreshold : 0.0f;
}

bool GearboxRules::Step(GearboxState& s, const GearSpeedDatas& table, const GearboxInput& in) {
    const int n = table.GearCount();
    if (n == 0) return false;
    const float dt = in.dt;
    // During a shift the throttle is ignored and the speed just slides toward its target.
    if (s.changing) {
        s.rpm += s.delta * dt;
        return false;
    }
    s.gear = std::clamp(s.gear, -1, n - 1);
    const auto row = [&](int g) -> const GearData& {
        return table.gearDatas[static_cast<size_t>(g)];
    };
    if (!in.accelerating) {
        if (s.gear == -1) {
            s.rpm = std::max(s.rpm - row(0).deccelSpeed * dt, table.idleRpm);
        } else {
            s.rpm -= row(s.gear).deccelSpeed * dt;
            // Only the gear drops here, by at most one a frame; the engine speed runs on unbroken.
            if (s.rpm <= row(s.gear).minThreshold) --s.gear;
        }
        return false;
    }
    if (s.gear == -1) {
        // Scaled by road speed, so a bike standing still does not rev up.
        s.rpm += row(0).accelSpeed * dt * in.speedRatio;
        if (in.speedRatio >= row(0).maxSpeed && s.rpm >= row(0).minThreshold) {
            s.gear = 0;
            s.targetRpm = row(0).minThreshold;
        }
        return false;
    }
    if (s.gear < n - 1) {
        const GearData& gear = row(s.gear);
        s.rpm += gear.accelSpeed * dt * in.speedRatio;
        if (in.speedRatio >= gear.maxSpeed && s.rpm >= gear.maxThreshold) {
            s.gear = std::min(s.gear + 1, n - 1);
            s.targetRpm = row(s.gear).minThreshold;
            s.changing = true;
            // In the generated table, first gear at 2500 RPM aims for 1500, which gives about
            // -3333 RPM per second.
            s.delta = (s.targetRpm - s.rpm) / kShiftSeconds;
            return true;
        }
        return false;
    }
    const GearData& top = row(s.gear);
    // The speed hovers about the maximum: above it the pull is four times the off-throttle rate,
    // below it the engine climbs again.
    if (s.rpm >= top.maxThreshold) {
        s.rpm -= kLimiterPull * top.deccelSpeed * dt;
    } else {
        s.rpm += top.accelSpeed * dt;
        if (in.speedRatio < kTopGearFloor)
            s.rpm = std::max(kTopGearFloor * MaxRpm(table), s.rpm * in.speedRatio);
    }
    return false;
}

void GearboxRules::FinishShift(GearboxState& s) {
    s.changing = false;
    s.rpm = s.targetRpm;
}
