#pragma once

#include "platform/math/vector3.h"

// How much one step of contact with another racer may change a bike's velocity: a bump
// moves it aside and nudges it on, but never hands it the other bike's speed.
struct RacerShoveLimits {
    float ahead = 1.5f;  // speed gained along the bike's travel, units per second
    float aside = 3.0f;  // velocity gained across its travel
};

class RacerContactRules {
public:
    // The part of the contact's velocity change `change` the bike keeps, given its velocity
    // before the contact and its heading (the travel direction when it stands nearly still).
    // Slowing down is kept whole, so a bike cannot drive through the one it runs into; only
    // turning round into a reverse faster than `ahead` is cut.
    static engine::Vector3 KeptChange(const engine::Vector3& before, const engine::Vector3& change,
                                      const engine::Vector3& heading,
                                      const RacerShoveLimits& limits);
};
