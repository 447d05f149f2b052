#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/race/route/basic_waypoint.h"
#include "game/race/route/route_builder.h"
#include "game/race/route/way_point_controller.h"
#include "platform/loop/runtime.h"
#include "tests/platform/math/math_test_support.h"

// Routes laid by hand on flat ground, linked as a scene load links them.
class RouteTest : public ::testing::Test {
protected:
    struct Node {
        engine::Vector3 position;
        float radius;
        engine::Vector3 right;
    };

    WayPointController& Lay(const std::vector<Node>& nodes, bool looped) {
        RouteLayout layout;
        layout.looped = looped;
        for (const Node& node : nodes)
            layout.waypoints.push_back(
                {node.position, node.right, engine::Vector3::up(), node.radius});
        return RouteBuilder::Build(layout);
    }

    // A 10 by 10 square circuit: length 40, a waypoint every 10.
    WayPointController& Square() {
        return Lay({{{0, 0, 0}, 2, {1, 0, 0}},
                    {{10, 0, 0}, 3, {0, 0, -1}},
                    {{10, 0, 10}, 4, {-1, 0, 0}},
                    {{0, 0, 10}, 5, {0, 0, 1}}},
                   true);
    }

    // A straight point-to-point road of 30 with uneven gaps.
    WayPointController& Straight() {
        return Lay({{{0, 0, 0}, 1, {1, 0, 0}},
                    {{0, 0, 10}, 2, {1, 0, 0}},
                    {{0, 0, 30}, 3, {0.6f, 0.8f, 0}}},
                   false);
    }

    engine::Runtime runtime;
};
