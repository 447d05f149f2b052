// Cost of one route sample on the test track's route: every racer samples it each physics
// step, twice for a route point.
#include <benchmark/benchmark.h>

#include "game/race/route/route_builder.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/track/track_description.h"
#include "game/race/track/track_mesh_builder.h"
#include "platform/loop/runtime.h"

namespace {

void BM_RoutePointOnTheTestTrack(benchmark::State& state) {
    engine::Runtime runtime;
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load("test_track");
    WayPointController& route = RouteBuilder::Build(
        RouteBuilder::FromCentreLine(TrackMeshBuilder::SampleCentreLine(load.track)));
    float distance = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(route.GetRoutePoint(distance));
        distance += 7.3f;
        if (distance > route.Length) distance -= route.Length;
    }
    state.counters["waypoints"] = static_cast<double>(route.PointsCount);
}
BENCHMARK(BM_RoutePointOnTheTestTrack);

// A racer's look-ahead sample each step, at 30 m/s, found afresh or from the racer's cursor.
void BM_RouteSampleAtARacersPace(benchmark::State& state) {
    engine::Runtime runtime;
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load("test_track");
    WayPointController& route = RouteBuilder::Build(
        RouteBuilder::FromCentreLine(TrackMeshBuilder::SampleCentreLine(load.track)));
    const bool kept = state.range(0) != 0;
    RouteCursor cursor;
    float distance = 0.0f;
    float zone = 0.0f;
    engine::Vector3 right;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kept ? route.GetRoutePosition(distance, zone, right, cursor)
                                      : route.GetRoutePosition(distance, zone, right));
        distance += 0.6f;
        if (distance > route.Length) distance -= route.Length;
    }
    state.SetLabel(kept ? "from the cursor" : "afresh");
}
BENCHMARK(BM_RouteSampleAtARacersPace)->Arg(0)->Arg(1);

}  // namespace
