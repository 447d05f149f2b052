#pragma once

// The race clock of an event race, which ends the race when its time runs out.
class RaceClock {
public:
    static constexpr float kEventSeconds = 60.0f;

    static float EventTimeLeft(float raceTime) { return kEventSeconds - raceTime; }
    static bool EventOver(float raceTime) { return EventTimeLeft(raceTime) <= 0.0f; }
};
