/*
 * Checks how a route turns a distance along the road into a position, an overtaking width and a
 * right vector. The fixture's hand-laid routes are small enough to work out by hand: a loop of
 * length 40 wraps its distances, while an open road of length 30 clamps them. Later tests cover
 * degenerate routes, the smoothness of neighbouring samples, the road frame, and the sampler that
 * keeps a cursor between calls. A sample also leaves its control points and fraction in the route
 * object, so a later call overwrites them.
 */
#include "tests/game/race/route/route_fixture.h"

#include <cmath>
#include <string>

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
        // No case expects -1, so a sampler that leaves the zone unwritten fails.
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
    // Four waypoints give five distances: the extra entry, 40, closes the loop, and Points
    // likewise repeats the first position at its end. PointsCount stays 4.
    EXPECT_EQ(route.Distances, (std::vector<float>{0, 10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(route.Length, 40.0f);
    EXPECT_TRUE(engine::Near(route.Points.back(), Vector3(0, 0, 0)));
    EXPECT_EQ(route.Waypoints[3]->nextPoint.get(), route.Waypoints[0].get());
    EXPECT_EQ(route.Waypoints[2]->order, 2);
    EXPECT_EQ(route.firstWayPoint.get(), route.Waypoints[0].get());
    // The start direction runs from the first waypoint towards the second, here along +x.
    EXPECT_TRUE(
        engine::SameRotation(engine::Quaternion::LookRotation(Vector3::right()), route.startDir));
}

TEST_F(RouteTest, LinksAnOpenRouteToItsLastWaypoint) {
    WayPointController& route = Straight();
    EXPECT_EQ(route.Distances, (std::vector<float>{0, 10, 30}));
    EXPECT_FLOAT_EQ(route.Length, 30.0f);
    EXPECT_EQ(route.Points.size(), 3u);
    // The last waypoint of an open road has no successor, so code that follows nextPoint must
    // check it.
    EXPECT_FALSE(route.Waypoints[2]->nextPoint);
}

TEST_F(RouteTest, SamplesALoopByDistance) {
    WayPointController& route = Square();
    // Positions follow a Catmull-Rom curve through four waypoints, while zone and right vector are
    // blended linearly between two. At 5 the neighbours are (0,0,10), (0,0,0), (10,0,0) and
    // (10,0,10), so z is (-10 - 10) / 16 = -1.25. Distance -1 wraps to 39, nine tenths along the
    // last side: the zone is 5 + 0.9 * (2 - 5) = 2.3. The blended right vector is not
    // renormalised.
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
    // An open road has no neighbour beyond its ends, so the end point stands in twice. At 5 the z
    // values 0, 0, 10, 30 give (9 * 10 - 30) / 16 = 3.75; at 20 the values 0, 10, 30, 30 give (90
    // + 270 - 30) / 16 = 20.625.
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
    // Three waypoints on one spot make a loop of length 0, where wrapping a distance by the length
    // has no defined result. The sampler must fall back to the first waypoint instead.
    WayPointController& pointLoop = Lay(
        {{{2, 0, 2}, 7, {1, 0, 0}}, {{2, 0, 2}, 8, {1, 0, 0}}, {{2, 0, 2}, 9, {1, 0, 0}}}, true);
    EXPECT_FLOAT_EQ(pointLoop.Length, 0.0f);
    ExpectSamples(single, {{"single, at 0", 0, {3, 1, 4}, 6, {0, 0, 1}},
                           {"single, far on", 50, {3, 1, 4}, 6, {0, 0, 1}}});
    ExpectSamples(empty, {{"empty", 12, {0, 0, 0}, 0, {0, 0, 0}}});
    ExpectSamples(pointLoop, {{"loop of no length", 0, {2, 0, 2}, 7, {1, 0, 0}},
                              {"loop of no length, on", 3, {2, 0, 2}, 7, {1, 0, 0}}});
    EXPECT_FALSE(empty.firstWayPoint);
}

TEST_F(RouteTest, ACoincidentPairOfWaypointsIsAZeroLengthSegment) {
    // The distances run 0, 10, 10, 20, so distance 10 matches two entries. Taking the fraction
    // inside the empty segment would be 0 / 0, and the NaN would spread to the position; the
    // fraction must come out as 0.
    WayPointController& route = Lay({{{0, 0, 0}, 1, {1, 0, 0}},
                                     {{0, 0, 10}, 2, {1, 0, 0}},
                                     {{0, 0, 10}, 3, {1, 0, 0}},
                                     {{0, 0, 20}, 4, {1, 0, 0}}},
                                    false);
    float zone = 0.0f;
    Vector3 right;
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
        Vector3 previous = route.GetRoutePosition(-route.Length);
        // The range covers a lap before the start and two beyond the end, so the loop crosses its
        // wrap several times and the open road both clamps.
        for (float d = -route.Length + kStep; d <= 3.0f * route.Length; d += kStep) {
            const Vector3 at = route.GetRoutePosition(d);
            // The limit is twice the step because the curve does not move at an even pace. At the
            // second waypoint of the open road the tangent is (30 - 0) / 2 = 15 over a segment of
            // 10, so a step of 0.1 moves about 0.15.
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

    // At the end there is no road ahead, so Direction and UpDir are zero vectors. Callers that
    // need a heading must handle that case.
    for (float dist : {30.0f, 31.0f}) {
        const RoutePoint end = straight.GetRoutePoint(dist);
        EXPECT_TRUE(engine::Near(Vector3(0, 0, 30), end.Position)) << dist;
        EXPECT_TRUE(engine::Near(Vector3::zero(), end.Direction)) << dist;
        EXPECT_TRUE(engine::Near(Vector3::zero(), end.UpDir)) << dist;
    }
}

TEST_F(RouteTest, ASamplerThatKeepsACursorSamplesWhatAFreshOneDoes) {
    // The cursor only shortens the search: any walk, from any starting entry, over routes of
    // other shapes in turn, lands on the very same sample, bit for bit.
    struct Walk {
        const char* name;
        std::vector<float> distances;
    };
    const std::vector<Walk> walks = {
        {"on by small steps", {0.0f, 0.3f, 2.0f, 9.99f, 10.0f, 10.01f, 19.5f, 20.0f, 29.0f}},
        {"back by small steps", {29.0f, 20.0f, 19.9f, 10.0f, 9.9f, 0.5f, 0.0f}},
        {"jumps", {3.0f, 27.0f, 12.0f, 38.0f, 1.0f, 40.0f, 0.0f}},
        {"round the lap and beyond", {38.0f, 39.9f, 40.0f, 40.1f, 81.0f, 119.9f, 120.0f}},
        {"before the start", {-0.1f, -5.0f, -39.9f, -40.0f, -41.0f}},
        {"past the end of an open road", {29.9f, 30.0f, 30.1f, 45.0f, 1e6f, 5.0f}},
        {"no number", {std::nanf(""), 5.0f, std::nanf(""), 0.0f}},
    };
    WayPointController& square = Square();
    WayPointController& straight = Straight();
    WayPointController& coincident = Lay({{{0, 0, 0}, 1, {1, 0, 0}},
                                          {{0, 0, 10}, 2, {1, 0, 0}},
                                          {{0, 0, 10}, 3, {1, 0, 0}},
                                          {{0, 0, 20}, 4, {1, 0, 0}}},
                                         false);
    // NaN never equals itself, so two NaN results need their own test to count as the same.
    auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    // The starting entries include values below zero and past the last index (the loop has five
    // distances, the open road three), so a stale or foreign cursor must be tolerated.
    for (int start : {-7, -1, 0, 1, 3, 4, 5, 1000}) {
        // Made once per starting entry and kept across walks and routes, so it often points at an
        // entry that suits the previous route.
        RouteCursor cursor;
        cursor.entry = start;
        for (const Walk& walk : walks) {
            // The same cursor goes on from one route to the next and back.
            for (WayPointController* route : {&square, &straight, &coincident, &square}) {
                for (float d : walk.distances) {
                    float freshZone = 0.0f, keptZone = 0.0f;
                    Vector3 freshRight, keptRight;
                    const Vector3 fresh = route->GetRoutePosition(d, freshZone, freshRight);
                    // Copied before the second call, which writes its own control points and
                    // fraction into the same route.
                    const RouteSegment freshSegment{route->P0n, route->P1n, route->P2n, route->P3n,
                                                    route->I};
                    const Vector3 kept = route->GetRoutePosition(d, keptZone, keptRight, cursor);
                    const std::string at = std::string(walk.name) + ", from entry " +
                                           std::to_string(start) + ", at " + std::to_string(d) +
                                           (route == &square     ? " (loop)"
                                            : route == &straight ? " (open)"
                                                                 : " (coincident)");
                    EXPECT_TRUE(same(fresh.x, kept.x) && same(fresh.y, kept.y) &&
                                same(fresh.z, kept.z))
                        << at;
                    EXPECT_TRUE(same(freshZone, keptZone)) << at;
                    EXPECT_TRUE(same(freshRight.x, keptRight.x) &&
                                same(freshRight.y, keptRight.y) && same(freshRight.z, keptRight.z))
                        << at;
                    EXPECT_EQ(freshSegment.P0n, route->P0n) << at;
                    EXPECT_EQ(freshSegment.P1n, route->P1n) << at;
                    EXPECT_EQ(freshSegment.P2n, route->P2n) << at;
                    EXPECT_EQ(freshSegment.P3n, route->P3n) << at;
                    EXPECT_TRUE(same(freshSegment.I, route->I)) << at;
                }
            }
        }
    }
}
