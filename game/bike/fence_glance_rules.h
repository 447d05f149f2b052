#pragma once

#include "platform/math/vector3.h"

// How a bike that runs into a fence or wall at a shallow angle rides on along it: its heading
// turns to run along the wall and the part of its velocity into the wall goes; the speed along
// the wall is kept. A bike that meets the wall more steeply than `steepest` degrees is left to
// the collision.
struct FenceGlance {
    bool glances = false;
    float turnDegrees = 0.0f;  // about world up, to bring the heading along the wall
    engine::Vector3 velocity;  // the velocity with the part into the wall taken away
};

class FenceGlanceRules {
public:
    static constexpr float kSteepestGlance = 40.0f;

    // `wallNormal` points from the wall towards the bike.
    static FenceGlance Glance(const engine::Vector3& heading, const engine::Vector3& velocity,
                              const engine::Vector3& wallNormal, float steepest = kSteepestGlance);
};
