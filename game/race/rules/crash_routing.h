#pragma once

// What a hard crash reported by a racer's ragdoll means.
enum class CrashRoute {
    PlayerDown,  // the player is down: crash overlay and revive
    Wreck,       // thrown up and away, back on the route 2 s later
    Refused,     // the player crashed while the race is off: nothing, and the state resets
};

class CrashRouting {
public:
    static CrashRoute Route(bool isAI, bool finished, bool raceOn) {
        if (isAI || finished) return CrashRoute::Wreck;
        return raceOn ? CrashRoute::PlayerDown : CrashRoute::Refused;
    }
};
