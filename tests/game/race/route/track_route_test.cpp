/*
 * Checks that the route built from each track file follows the road it belongs to. A description
 * is sampled into a centre line and, separately, turned into a waypoint layout and a built route,
 * and the two are compared at matching distances. The second test checks how a looped route closes
 * on itself.
 */
#include "tests/game/race/route/route_fixture.h"

#include <filesystem>

#include "game/race/track/track_description.h"
#include "game/race/track/track_mesh_builder.h"
#include "platform/storage/resources.h"

using engine::Vector3;

namespace {

float ToCentreLine(const TrackCentreLine& line, const Vector3& point) {
    // Distance is taken to the sample points, not to the segments between them, so it can come out
    // slightly too large but not too small. With no samples it stays at 1e9, which fails the road
    // check.
    float nearest = 1e9f;
    for (const TrackSample& sample : line.samples)
        nearest = std::min(nearest, Vector3::Distance(sample.position, point));
    return nearest;
}

}  // namespace

TEST_F(RouteTest, EveryTrackCarriesARouteAlongItsRoad) {
    const auto folder = engine::Resources::ContentFolder() / "tracks";
    int tracks = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        ++tracks;
        const std::string name = file.path().stem().string();
        const TrackDescriptionLoad load = TrackDescriptionLoader::Load(name);
        ASSERT_TRUE(load.ok()) << name;
        ASSERT_FALSE(load.track.waypoints.empty()) << name << " carries no waypoints";
        const TrackCentreLine line = TrackMeshBuilder::SampleCentreLine(load.track);
        const RouteLayout layout = RouteBuilder::FromDescription(load.track);
        WayPointController& route = RouteBuilder::Build(layout);

        EXPECT_EQ(route.LoopedPath, load.track.looped) << name;
        EXPECT_NEAR(route.Length, line.length(), line.length() * 0.02f) << name;
        for (size_t i = 0; i < layout.waypoints.size(); ++i) {
            const WaypointPlacement& w = layout.waypoints[i];
            // The two lengths may differ by up to 2%, so the distance is rescaled: with a 990 m
            // route on a 1000 m line, a waypoint at 495 is compared with the road at 500.
            const TrackSample at = line.SampleAt(route.Distances[i] * line.length() / route.Length);
            // Waypoints float one unit above the surface, measured along the road's own up vector
            // so that slopes do not distort the height.
            EXPECT_NEAR(Vector3::Dot(w.position - at.position, at.up), 1.0f, 0.05f) << name << i;
            EXPECT_NEAR(w.radius, at.width / 2.0f, 0.5f) << name << i;
            EXPECT_NEAR(Vector3::Dot(w.rightVector, at.right), 1.0f, 0.01f) << name << i;
            if (i > 0) {
                EXPECT_LT(route.Distances[i] - route.Distances[i - 1],
                          RouteBuilder::kWaypointSpacing * 1.5f)
                    << name << i;
            }
        }
        // The sampled route never leaves the road.
        for (float d = 0.0f; d < route.Length; d += 1.0f) {
            float halfWidth = 0.0f;
            Vector3 right;
            const Vector3 p = route.GetRoutePosition(d, halfWidth, right);
            ASSERT_LT(ToCentreLine(line, p), halfWidth) << name << " at " << d;
        }
    }
    // Without this, an empty folder would pass with nothing checked.
    EXPECT_GT(tracks, 0);
}

TEST_F(RouteTest, TheTestTrackIsALoop) {
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load("test_track");
    const RouteLayout layout = RouteBuilder::FromDescription(load.track);
    EXPECT_TRUE(layout.looped);
    WayPointController& route = RouteBuilder::Build(layout);
    EXPECT_EQ(route.Waypoints.back()->nextPoint.get(), route.firstWayPoint.get());
    EXPECT_TRUE(engine::Near(route.GetRoutePosition(0), route.GetRoutePosition(route.Length)));
}
