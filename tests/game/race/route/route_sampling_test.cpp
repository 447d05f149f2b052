/*
 * Checks where a distance along a route lands, on looped and open routes. Linking caches the
 * running distance of the waypoints. Sampling finds the segment around a distance, follows a
 * Catmull-Rom curve through the four points about it, and blends radius and right vector linearly
 * between the segment's two ends. A loop wraps the distance and an open route clamps it. Later
 * tests cover routes with no length, continuity and the road frame.
 */
#include "tests/game/race/route/route_fixture.h"

#include <cmath>

#include "platform/math/mathf.h"

using engine::Vector3;

namespace {

struct SampleCase {
    const char* name;
    float dist;
    Vector3 position;
    float overtakeZoneRight;
    Vector3 rightDir;
};

void ExpectSamples(WayPointController& route, const std::vector<SampleCase>& cases) {
    for (const auto& c : cases) {
        // No case expects a negative value, so -1 shows when the call leaves the zone unset.
        float zone = -1.0f;
        Vector3 right;
        const Vector3 at = route.GetRoutePosition(c.dist, zone, right);
        EXPECT_TRUE(engine::Near(c.position, at, 1e-4f)) << c.name;
        EXPECT_NEAR(zone, c.overtakeZoneRight, 1e-5f) << c.name;
        EXPECT_TRUE(engine::Near(c.rightDir, right, 1e-5f)) << c.name;
    }
}

}  // namespace

TEST_F(RouteTest, LinksALoopAndCachesTheClosingSegment) {
    WayPointController& route = Square();
    EXPECT_EQ(route.PointsCount, 4);
    // Four waypoints give five distances: the last one belongs to the side back to the first point
    // and equals Length.
    EXPECT_EQ(route.Distances, (std::vector<float>{0, 10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(route.Length, 40.0f);
    EXPECT_TRUE(engine::Near(route.Points.back(), Vector3(0, 0, 0)));
    EXPECT_EQ(route.Waypoints[3]->nextPoint.get(), route.Waypoints[0].get());
    EXPECT_EQ(route.Waypoints[2]->order, 2);
    EXPECT_EQ(route.firstWayPoint.get(), route.Waypoints[0].get());
    EXPECT_TRUE(
        engine::SameRotation(engine::Quaternion::LookRotation(Vector3::right()), route.startDir));
}

TEST_F(RouteTest, LinksAnOpenRouteToItsLastWaypoint) {
    WayPointController& route = Straight();
    // An open route has no closing side, so there is just one distance for each waypoint.
    EXPECT_EQ(route.Distances, (std::vector<float>{0, 10, 30}));
    EXPECT_FLOAT_EQ(route.Length, 30.0f);
    EXPECT_EQ(route.Points.size(), 3u);
    EXPECT_FALSE(route.Waypoints[2]->nextPoint);
}

TEST_F(RouteTest, SamplesALoopByDistance) {
    WayPointController& route = Square();
    // Halfway along a side the four points weigh -1, 9, 9 and -1 sixteenths. At 5 the outer two
    // lie at z 10, so z is (-10 - 10) / 16 = -1.25. A distance of -1 wraps to 39, nine tenths
    // along the last side, where the radius is 5 - 0.9 x 3 = 2.3.
    ExpectSamples(
        route, {
                   {"start", 0, {0, 0, 0}, 2, {1, 0, 0}},
                   {"second waypoint", 10, {10, 0, 0}, 3, {0, 0, -1}},
                   {"third waypoint", 20, {10, 0, 10}, 4, {-1, 0, 0}},
                   {"fourth waypoint", 30, {0, 0, 10}, 5, {0, 0, 1}},
                   {"the length", 40, {0, 0, 0}, 2, {1, 0, 0}},
                   {"two laps", 80, {0, 0, 0}, 2, {1, 0, 0}},
                   {"mid first side", 5, {5, 0, -1.25f}, 2.5f, {0.5f, 0, -0.5f}},
                   {"one before the end", -1, {-0.45f, 0, 0.64f}, 2.3f, {0.9f, 0, 0.1f}},
                   {"a lap on, one before the end", 79, {-0.45f, 0, 0.64f}, 2.3f, {0.9f, 0, 0.1f}},
               });
}

TEST_F(RouteTest, SamplesAnOpenRouteByDistance) {
    WayPointController& route = Straight();
    const Vector3 lastRight{0.6f, 0.8f, 0};
    // At either end the missing neighbour is replaced by the end point itself. At 5, z is (9 x 10
    // - 30) / 16 = 3.75; at 20 it is (9 x 10 + 9 x 30 - 30) / 16 = 20.625.
    ExpectSamples(
        route,
        {
            {"start", 0, {0, 0, 0}, 1, {1, 0, 0}},
            {"second waypoint", 10, {0, 0, 10}, 2, {1, 0, 0}},
            {"the length", 30, {0, 0, 30}, 3, lastRight},
            {"beyond the end", 45, {0, 0, 30}, 3, lastRight},
            {"far beyond the end", 1e6f, {0, 0, 30}, 3, lastRight},
            {"negative", -5, {0, 0, 0}, 1, {1, 0, 0}},
            {"first segment repeats the first point", 5, {0, 0, 3.75f}, 1.5f, {1, 0, 0}},
            {"last segment repeats the last point", 20, {0, 0, 20.625f}, 2.5f, {0.8f, 0.4f, 0}},
        });
}

TEST_F(RouteTest, ShortOrEmptyRoutesSampleTheFirstWaypoint) {
    WayPointController& single = Lay({{{3, 1, 4}, 6, {0, 0, 1}}}, true);
    WayPointController& empty = Lay({}, false);
    WayPointController& pointLoop = Lay(
        {{{2, 0, 2}, 7, {1, 0, 0}}, {{2, 0, 2}, 8, {1, 0, 0}}, {{2, 0, 2}, 9, {1, 0, 0}}}, true);
    EXPECT_FLOAT_EQ(pointLoop.Length, 0.0f);
    ExpectSamples(single, {{"single, at 0", 0, {3, 1, 4}, 6, {0, 0, 1}},
                           {"single, far on", 50, {3, 1, 4}, 6, {0, 0, 1}}});
    ExpectSamples(empty, {{"empty", 12, {0, 0, 0}, 0, {0, 0, 0}}});
    // A distance cannot be wrapped by a length of zero, so the first waypoint answers for any
    // distance, with its own radius of 7.
    ExpectSamples(pointLoop, {{"loop of no length", 0, {2, 0, 2}, 7, {1, 0, 0}},
                              {"loop of no length, on", 3, {2, 0, 2}, 7, {1, 0, 0}}});
    EXPECT_FALSE(empty.firstWayPoint);
}

TEST_F(RouteTest, ACoincidentPairOfWaypointsIsAZeroLengthSegment) {
    WayPointController& route = Lay({{{0, 0, 0}, 1, {1, 0, 0}},
                                     {{0, 0, 10}, 2, {1, 0, 0}},
                                     {{0, 0, 10}, 3, {1, 0, 0}},
                                     {{0, 0, 20}, 4, {1, 0, 0}}},
                                    false);
    float zone = 0.0f;
    Vector3 right;
    // The waypoints lie at 0, 10, 10 and 20, so this distance meets a segment of no length.
    // Dividing by that length would be 0 / 0 and spread NaN into the position.
    const Vector3 at = route.GetRoutePosition(10, zone, right);
    EXPECT_FLOAT_EQ(route.I, 0.0f);
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_TRUE(engine::Near(Vector3(0, 0, 10), at, 1e-4f));
}

TEST_F(RouteTest, NeighbouringSamplesNeverJump) {
    // A slip of index or wrap shows as a jump of a whole segment between two samples.
    constexpr float kStep = 0.1f;
    for (bool looped : {true, false}) {
        WayPointController& route = looped ? Square() : Straight();
        // Starting one length below zero takes the walk through the wrap of the loop and the clamp
        // of the open route.
        Vector3 previous = route.GetRoutePosition(-route.Length);
        for (float d = -route.Length + kStep; d <= 3.0f * route.Length; d += kStep) {
            const Vector3 at = route.GetRoutePosition(d);
            // The curve does not advance evenly with distance, so a step may cover up to twice its
            // length, 0.2. A skipped segment would show as 10 or more.
            ASSERT_LE(Vector3::Distance(previous, at), 2.0f * kStep)
                << (looped ? "loop" : "open") << " at " << d;
            previous = at;
        }
    }
}

TEST_F(RouteTest, RoutePointsCarryTheRoadFrame) {
    WayPointController& straight = Straight();
    const RoutePoint mid = straight.GetRoutePoint(5);
    EXPECT_TRUE(engine::Near(Vector3(0, 0, 1), mid.Direction, 1e-4f));
    EXPECT_TRUE(engine::Near(Vector3(0, 1, 0), mid.UpDir, 1e-4f));
    EXPECT_TRUE(engine::Near(Vector3(1, 0, 0), mid.RightDir, 1e-4f));
    EXPECT_NEAR(mid.OvertakeZoneRight, 1.5f, 1e-5f);

    // From the length onwards the position stays on the last waypoint and the direction and up
    // vectors are zero, so a caller must check them before building a rotation.
    for (float dist : {30.0f, 31.0f}) {
        const RoutePoint end = straight.GetRoutePoint(dist);
        EXPECT_TRUE(engine::Near(Vector3(0, 0, 30), end.Position)) << dist;
        EXPECT_TRUE(engine::Near(Vector3::zero(), end.Direction)) << dist;
        EXPECT_TRUE(engine::Near(Vector3::zero(), end.UpDir)) << dist;
    }
}
