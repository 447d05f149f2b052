// Cost of one fixed step of a track-sized physics world: the road mesh, six capsule bodies
// and their ray and sphere casts; and of one ray cast against the road.
#include <benchmark/benchmark.h>

#include "bench/physics_bench_world.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kStep = 0.02f;

void BM_PhysicsFixedStepSixBodies(benchmark::State& state) {
    auto bench = bench::MakePhysicsBenchWorld(6);
    for (int i = 0; i < 50; ++i) {  // settle onto the road
        bench::RideOneStep(*bench);
        bench->world->OnFixedStep(kStep);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::RideOneStep(*bench));
        bench->world->OnFixedStep(kStep);
    }
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(
        kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bodies_on_road"] = bench::BodiesOnTheRoad(*bench);
}
BENCHMARK(BM_PhysicsFixedStepSixBodies);

void BM_RaycastOnTrack(benchmark::State& state) {
    auto bench = bench::MakePhysicsBenchWorld(6);
    bench->world->OnFixedStep(kStep);
    engine::RaycastHit hit;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 6.0f ? -6.0f : x + 0.37f;
        benchmark::DoNotOptimize(engine::Physics::Raycast(
            {320.0f + x, 20, 0.5f}, engine::Vector3::down(), hit, 40.0f, bench->roadMask));
    }
}
BENCHMARK(BM_RaycastOnTrack);

}  // namespace
