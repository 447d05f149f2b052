#pragma once

#include "game/race/drivers/car_input.h"

// The autopilot of the test drive: the player's driver with its hands off, holding full
// throttle and steering along the route the way the player's driver does when it hands the
// steering over; braking only when the aim is behind. Laps, distance and the stuck respawn
// are the player's driver's.
class AutopilotDriver final : public CarInput {
public:
    void FixedUpdate() override;
};
