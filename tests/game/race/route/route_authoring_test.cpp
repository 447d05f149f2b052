/*
 * Checks the operations that edit a route and those that show it on the minimap. The edits drop,
 * copy, take over or create waypoints, and the tests look at whether the list, the links and the
 * scene hierarchy still agree afterwards. The line maker samples a route by distance to get its
 * line, and its FixedUpdate keeps a camera over the bike passed to GenerateLine.
 */
#include "tests/game/race/route/route_fixture.h"

#include "game/bike/tressik.h"
#include "game/race/route/line_track_maker.h"
#include "game/race/route/waypoint_helper.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::GameObject;
using engine::Vector3;

TEST_F(RouteTest, UpdateByVectorDropsDeadWaypointsRenamesAndRecomputesRightVectors) {
    WayPointController& route = Lay({{{0, 0, 0}, 1, {0, 0, 1}},
                                     {{0, 0, 10}, 1, {0, 0, 1}},
                                     {{5, 0, 15}, 1, {0, 0, 1}},
                                     {{0, 0, 20}, 1, {0, 0, 1}}},
                                    false);
    // The list still refers to the destroyed waypoint, so UpdateByVector has to drop it before it
    // measures. By way of that point the road would be about 24.1 long (10 + 7.07 + 7.07); without
    // it, 20.
    engine::Object::DestroyImmediate(&route.Waypoints[2]->gameObject());
    route.UpdateByVector();

    ASSERT_EQ(route.Waypoints.size(), 3u);
    // Names count from 1, while order counts from 0.
    EXPECT_EQ(route.Waypoints[0]->gameObject().name(), "Waypoint 001");
    EXPECT_EQ(route.Waypoints[2]->gameObject().name(), "Waypoint 003");
    EXPECT_EQ(route.Waypoints[2]->order, 2);
    EXPECT_FLOAT_EQ(route.Length, 20.0f);
    // The first keeps its own; the others point right of the road (+x along +z).
    EXPECT_TRUE(engine::Near(Vector3(0, 0, 1), route.Waypoints[0]->rightVector));
    for (size_t i = 1; i < 3; ++i) {
        const Ferrowin::BasicWaypoint& waypoint = *route.Waypoints[i];
        EXPECT_TRUE(engine::Near(Vector3(1, 0, 0), waypoint.rightVector, 1e-4f)) << i;
        EXPECT_TRUE(engine::Near(Vector3(0, 0, 1), waypoint.transform().forward(), 1e-4f)) << i;
        // rightDir sits one unit from its waypoint along rightVector.
        EXPECT_TRUE(engine::Near(waypoint.transform().position() + Vector3(1, 0, 0),
                                 waypoint.rightDir->transform().position(), 1e-4f))
            << i;
    }
}

TEST_F(RouteTest, CloneWayPointInsertsTheCopyRightAfterItsSource) {
    WayPointController& route = Square();
    Ferrowin::BasicWaypoint* source = route.Waypoints[1].get();
    Ferrowin::BasicWaypoint* following = route.Waypoints[2].get();
    route.CloneWayPoint(1);
    engine::LogCapture log;
    // The route has five waypoints by now, so 9 is out of range: it only warns, and the size below
    // stays five.
    route.CloneWayPoint(9);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no waypoint to clone"));

    ASSERT_EQ(route.Waypoints.size(), 5u);
    const Ferrowin::BasicWaypoint& clone = *route.Waypoints[2];
    EXPECT_NE(&clone, source);
    EXPECT_EQ(route.Waypoints[3].get(), following);
    EXPECT_TRUE(engine::Near(source->transform().position(), clone.transform().position()));
    EXPECT_FLOAT_EQ(clone.radius, source->radius);
    EXPECT_EQ(clone.transform().parent(), &route.transform());
    EXPECT_EQ(clone.transform().GetSiblingIndex(), source->transform().GetSiblingIndex() + 1);
    ASSERT_TRUE(clone.rightDir);
    // With a shared rightDir, moving the marker of one waypoint would move it for the other as
    // well.
    EXPECT_NE(clone.rightDir.get(), source->rightDir.get());
}

TEST_F(RouteTest, AppendNewWaypointTakesOverAllButTheFirstOfTheOtherRoute) {
    WayPointController& route = Straight();
    WayPointController& more = Lay(
        {{{0, 0, 0}, 1, {1, 0, 0}}, {{0, 0, 5}, 1, {1, 0, 0}}, {{0, 0, 9}, 1, {1, 0, 0}}}, false);
    Ferrowin::BasicWaypoint* taken = more.Waypoints[1].get();
    // The other route is moved until its first waypoint lands on this route's last one, at z 30.
    // There it would be a duplicate, so it stays behind, and the other two are handed over as the
    // same objects, not copies: 3 + 2 = 5.
    route.AppendNewWaypoint(more);

    EXPECT_TRUE(engine::Near(Vector3(0, 0, 30), more.transform().position()));
    ASSERT_EQ(route.Waypoints.size(), 5u);
    EXPECT_EQ(route.Waypoints[3].get(), taken);
    EXPECT_EQ(taken->transform().parent(), &route.transform());
    EXPECT_EQ(more.Waypoints.size(), 1u);
    // The former open end has to link on to the first waypoint taken over.
    EXPECT_EQ(route.Waypoints[2]->nextPoint.get(), taken);
    EXPECT_EQ(route.PointsCount, 5);
}

TEST_F(RouteTest, WaypointHelperFillsOnlyAnEmptyRouteFromItsMarkers) {
    WayPointController& route = Lay({}, false);
    GameObject& markers = GameObject::Create("Markers");
    for (float z : {0.0f, 10.0f, 20.0f}) {
        GameObject& marker = GameObject::Create("Marker", &markers.transform());
        marker.transform().SetPosition({0, 2, z});
    }
    auto& helper = GameObject::Create("Helper").AddComponent<WaypointHelper>();
    helper.controller = &route;
    helper.parentList = &markers.transform();
    helper.ForceData();
    // The second call finds a filled route and must not add the three markers again.
    helper.ForceData();

    ASSERT_EQ(route.Waypoints.size(), 3u);
    EXPECT_FLOAT_EQ(route.Length, 20.0f);
    const Ferrowin::BasicWaypoint& middle = *route.Waypoints[1];
    // Waypoints stand 1 above their markers (y 2 becomes 3), and rightDir below is 5 units to the
    // right.
    EXPECT_TRUE(engine::Near(Vector3(0, 3, 10), middle.transform().position()));
    EXPECT_TRUE(engine::Near(Vector3(1, 0, 0), middle.rightVector));
    EXPECT_TRUE(engine::Near(Vector3(0, 1, 0), middle.upVector));
    EXPECT_TRUE(engine::Near(Vector3(5, 3, 10), middle.rightDir->transform().position()));
}

TEST_F(RouteTest, MinimapLineClosesALoopAndRunsOnPastAnOpenEnd) {
    GameObject& minimap = GameObject::Create("Minimap");
    auto& line = minimap.AddComponent<engine::LineRenderer>();
    auto& maker = minimap.AddComponent<LineTrackMaker>();
    maker.lineRenderer = &line;
    maker.GenerateLine(nullptr, &Square());
    const std::vector<Vector3>& loop = line.positions();
    // A spacing of 5 over a length of 40 gives nine samples, from 0 to 40, and one more point
    // closes the line.
    ASSERT_EQ(loop.size(), 10u);
    EXPECT_TRUE(engine::Near(loop.front(), loop.back()));
    EXPECT_TRUE(engine::Near(Vector3(10, 0, 0), loop[2], 1e-4f));
    EXPECT_FLOAT_EQ(line.startWidth, 5.0f);
    EXPECT_FLOAT_EQ(line.endWidth, 5.0f);

    const std::vector<Vector3> open = LineTrackMaker::LinePoints(Straight(), 5.0f);
    // Seven samples from 0 to 30, then one point 200 further along the road: 30 + 200 = 230.
    ASSERT_EQ(open.size(), 8u);
    EXPECT_TRUE(engine::Near(Vector3(0, 0, 0), open.front()));
    EXPECT_TRUE(engine::Near(Vector3(0, 0, 30), open[6], 1e-4f));
    EXPECT_TRUE(engine::Near(Vector3(0, 0, 230), open.back(), 1e-3f));
}

TEST_F(RouteTest, MinimapCameraStaysOverThePlayerAndTurnsWithItsHeading) {
    GameObject& camera = GameObject::Create("MinimapCam");
    camera.transform().SetPosition({0, 50, 0});
    GameObject& bikeObject = GameObject::Create("Bike");
    auto& bike = bikeObject.AddComponent<Tressik>();
    GameObject& rotator = GameObject::Create("Rotator", &bikeObject.transform());
    // The heading comes from Rotator, since the bike object itself is not turned here. After 90
    // degrees about y it faces +x, so +x must become the camera's up, which is the top of the map.
    rotator.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    bike.bikeReferences.Rotator = &rotator.transform();
    bikeObject.transform().SetPosition({7, 2, -3});

    auto& maker = GameObject::Create("Minimap").AddComponent<LineTrackMaker>();
    maker.FixedUpdate();  // no player yet: the camera stays
    EXPECT_TRUE(engine::Near(Vector3(0, 50, 0), camera.transform().position()));
    maker.minimapCam = &camera.transform();
    maker.GenerateLine(&bike, &Square());
    maker.FixedUpdate();
    // Only x and z follow the bike; the height of 50 is kept.
    EXPECT_TRUE(engine::Near(Vector3(7, 50, -3), camera.transform().position()));
    EXPECT_TRUE(engine::Near(Vector3::down(), camera.transform().forward(), 1e-5f));
    EXPECT_TRUE(engine::Near(Vector3::right(), camera.transform().up(), 1e-5f));
}

TEST_F(RouteTest, MinimapLineWithoutSpacingFallsBackToTheDefault) {
    engine::LogCapture log;
    // Steps of zero or less would never reach the end of the route. The default spacing gives the
    // same ten points as in the loop test.
    EXPECT_EQ(LineTrackMaker::LinePoints(Square(), 0.0f).size(), 10u);
    EXPECT_EQ(LineTrackMaker::LinePoints(Square(), -3.0f).size(), 10u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "deltaDistance must be positive"));
    // Without waypoints there is no closing point either, although the route is looped.
    EXPECT_TRUE(LineTrackMaker::LinePoints(Lay({}, true), 5.0f).empty());
}
