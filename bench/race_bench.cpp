// A race's cost: one fixed step with six racers under way against the same number of bodies
// with their ray and sphere casts in a bare physics world (measured in the same run, as a
// ratio), and a whole headless race in simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

#include "bench/physics_bench_world.h"
#include "bench/race_bench_scene.h"
#include "game/race/core/game_controller.h"

namespace {

constexpr float kStep = 0.02f;

// This thread's CPU time: the machine may be shared, and the race runs on one thread.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double SecondsOf(const std::function<void()>& work, int times) {
    const double start = ThreadSeconds();
    for (int i = 0; i < times; ++i) work();
    return (ThreadSeconds() - start) / times;
}

void BM_RaceFixedStepSixRacers(benchmark::State& state) {
    auto bare = bench::MakePhysicsBenchWorld(6);
    for (int i = 0; i < 50; ++i) {
        bench::RideOneStep(*bare);
        bare->world->OnFixedStep(kStep);
    }
    bench::RaceBench race;
    while (!race.Started() && engine::Time::time() < 20.0f) race.runtime.Step(kStep);
    race.runtime.Step(kStep * 100.0f);  // under way, off the grid
    for (auto _ : state) race.runtime.Step(kStep);
    const double raceStep = SecondsOf([&] { race.runtime.Step(kStep); }, 500);
    const double bareStep = SecondsOf(
        [&] {
            benchmark::DoNotOptimize(bench::RideOneStep(*bare));
            bare->world->OnFixedStep(kStep);
        },
        500);
    state.counters["race_us_per_step"] = raceStep * 1e6;
    state.counters["bare_us_per_step"] = bareStep * 1e6;
    state.counters["ratio_to_bare"] = bareStep > 0.0 ? raceStep / bareStep : 0.0;
}
BENCHMARK(BM_RaceFixedStepSixRacers)->Unit(benchmark::kMicrosecond);

void BM_HeadlessRaceSixRacers(benchmark::State& state) {
    double simulated = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        bench::RaceBench race;
        const double start = ThreadSeconds();
        while (race.router.handOvers == 0 && engine::Time::time() < 900.0f)
            race.runtime.Step(1.0f / 60.0f);
        wall += ThreadSeconds() - start;
        simulated += engine::Time::time();
    }
    // Per second of the race's own CPU time, which is its wall time on an idle machine.
    state.counters["simulated_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
}
BENCHMARK(BM_HeadlessRaceSixRacers)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
