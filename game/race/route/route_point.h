#pragma once

#include "platform/math/vector3.h"

// One sample of the race route: where the road is, where it goes and how wide the
// overtaking zone is there.
struct RoutePoint {
    engine::Vector3 Position;
    engine::Vector3 Direction;
    engine::Vector3 RightDir;
    engine::Vector3 UpDir;
    float OvertakeZoneRight = 0.0f;

    RoutePoint() = default;
    RoutePoint(const engine::Vector3& position, const engine::Vector3& direction,
               float overtakeZoneRight, const engine::Vector3& rightDir,
               const engine::Vector3& upDir)
        : Position(position),
          Direction(direction),
          RightDir(rightDir),
          UpDir(upDir),
          OvertakeZoneRight(overtakeZoneRight) {}
};
