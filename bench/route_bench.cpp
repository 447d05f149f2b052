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

}  // namespace
