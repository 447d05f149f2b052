#pragma once

#include "platform/math/vector3.h"

// The wrong-way warning and the turn hint from the route's segments and the player's heading.
class HeadingWarnings {
public:
    static constexpr float kWrongWaySeconds = 3.0f;

    // |cos(90° - angle)|: the turn measure beyond which the coming segment shows a hint.
    static float DirectionCos(float minAngleDirection);
    // cos(angle): the heading alignment below which the player faces the wrong way.
    static float WrongWayCos(float minAngleWrongWay);

    struct Reading {
        float roadDot = 0.0f;    // the coming segment on the passed waypoint's right
        float playerDot = 0.0f;  // the heading along the current segment
        bool wrongWay = false;
        bool showDirection = false;
        bool turnLeft = false;
    };
    // saved -> target is the current segment, target -> next the coming one.
    static Reading Read(const engine::Vector3& saved, const engine::Vector3& target,
                        const engine::Vector3& next, const engine::Vector3& savedRight,
                        const engine::Vector3& heading, float directionCos, float wrongWayCos);

    // The wrong-way time after a step: grows while wrong, 0 at the first right step.
    static float CountWrongWay(float seconds, bool wrongWay, float step) {
        return wrongWay ? seconds + step : 0.0f;
    }
    static bool ShowWrongWay(float seconds) { return seconds > kWrongWaySeconds; }
};
