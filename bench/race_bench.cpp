// A race's cost against its floor, measured in the same run: the race with every system the
// headless game runs, and a bare Bullet world of the race's own track triangles and bodies
// that repeats, step by step, the very rays and sweeps the race made. Two figures: one fixed
// step with six racers under way, and a whole headless race in simulated seconds per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/bare_bullet_world.h"
#include "bench/race_bench_scene.h"
#include "game/race/core/game_controller.h"
#include "platform/physics/rigidbody.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kFrame = 1.0f / 60.0f;

// This thread's CPU time: the machine may be shared, and the race runs on one thread.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The race's physics queries of one runtime step, kept while it runs.
class QueryLog {
public:
    explicit QueryLog(engine::PhysicsWorld& world) : world_(world) { world_.SetQueryLog(&log_); }
    ~QueryLog() { world_.SetQueryLog(nullptr); }
    std::vector<engine::PhysicsQueryRecord>& queries() { return log_; }

private:
    engine::PhysicsWorld& world_;
    std::vector<engine::PhysicsQueryRecord> log_;
};

struct Costs {
    double race = 0.0;  // CPU seconds
    double bare = 0.0;
    double simulated = 0.0;
    long queries = 0;
    int steps = 0;
};

// One runtime step of `dt` of the race (timed), then the bare world takes the race's bodies
// (not timed) and repeats the step's queries and a Bullet step for each fixed step run.
void StepBoth(bench::RaceBench& race, bench::BareBulletWorld& bare, QueryLog& log, float dt,
              Costs& costs) {
    log.queries().clear();
    const float fixedTimeBefore = engine::Time::fixedTime();
    const double start = ThreadSeconds();
    race.runtime.Step(dt);
    costs.race += ThreadSeconds() - start;
    const int fixedSteps =
        static_cast<int>((engine::Time::fixedTime() - fixedTimeBefore) / kStep + 0.5f);
    bare.Follow();
    const double bareStart = ThreadSeconds();
    benchmark::DoNotOptimize(bare.Query(log.queries()));
    for (int i = 0; i < fixedSteps; ++i) bare.Simulate(kStep);
    costs.bare += ThreadSeconds() - bareStart;
    costs.simulated += dt;
    costs.queries += static_cast<long>(log.queries().size());
    costs.steps += fixedSteps;
}

void BM_RaceFixedStepSixRacers(benchmark::State& state) {
    bench::RaceBench race;
    while (!race.Started() && engine::Time::time() < 20.0f) race.runtime.Step(kStep);
    race.runtime.Step(kStep * 100.0f);  // under way, off the grid
    bench::BareBulletWorld bare;
    QueryLog log(race.systems.physics);
    Costs costs;
    for (auto _ : state) StepBoth(race, bare, log, kStep, costs);
    costs = {};
    size_t raceBodies = 0;  // crashes add the ragdolls' bodies, which the floor has not
    for (int i = 0; i < 500; ++i) {
        StepBoth(race, bare, log, kStep, costs);
        raceBodies =
            std::max(raceBodies, race.runtime.FindObjectsOfType<engine::Rigidbody>().size());
    }
    const double raceStep = costs.race / costs.steps;
    const double bareStep = costs.bare / costs.steps;
    state.counters["race_us_per_step"] = raceStep * 1e6;
    state.counters["bare_us_per_step"] = bareStep * 1e6;
    state.counters["ratio_to_bare"] = bareStep > 0.0 ? raceStep / bareStep : 0.0;
    state.counters["queries_per_step"] = static_cast<double>(costs.queries) / costs.steps;
    std::printf(
        "race fixed step, %d bodies (the race up to %zu), %d track triangles, %.1f queries a "
        "step: race %.1f us, bare Bullet %.1f us, %.2f times the floor (goal: 1.5 or less)\n",
        bare.bodyCount(), raceBodies, bare.triangleCount(),
        static_cast<double>(costs.queries) / costs.steps, raceStep * 1e6, bareStep * 1e6,
        bareStep > 0.0 ? raceStep / bareStep : 0.0);
}
// One timed pass, so the measured stretch is the same part of the race on any machine: the
// 500 steps after it, with the six bikes and no crash, the bodies the floor has.
BENCHMARK(BM_RaceFixedStepSixRacers)->Unit(benchmark::kMicrosecond)->Iterations(1);

// A whole race from the scene's start to the hand-over, frames of 1/60 s as the headless game
// steps them; the floor follows from the grid's release on.
void BM_HeadlessRaceSixRacers(benchmark::State& state) {
    Costs whole;
    Costs floorPart;
    for (auto _ : state) {
        bench::RaceBench race;
        const double start = ThreadSeconds();
        while (!race.Started() && engine::Time::time() < 20.0f) race.runtime.Step(kFrame);
        whole.race += ThreadSeconds() - start;
        bench::BareBulletWorld bare;
        QueryLog log(race.systems.physics);
        Costs part;
        while (race.router.handOvers == 0 && engine::Time::time() < 900.0f)
            StepBoth(race, bare, log, kFrame, part);
        whole.race += part.race;
        whole.simulated += engine::Time::time();
        floorPart.race += part.race;
        floorPart.bare += part.bare;
        floorPart.simulated += part.simulated;
    }
    const double raceRate = whole.race > 0.0 ? whole.simulated / whole.race : 0.0;
    const double bareRate = floorPart.bare > 0.0 ? floorPart.simulated / floorPart.bare : 0.0;
    // Per second of the race's own CPU time, which is its wall time on an idle machine.
    state.counters["simulated_s_per_wall_s"] = raceRate;
    state.counters["bare_simulated_s_per_wall_s"] = bareRate;
    state.counters["share_of_floor"] = bareRate > 0.0 ? raceRate / bareRate : 0.0;
    std::printf(
        "headless race: %.0f simulated s per s, bare Bullet %.0f: %.2f of the floor (goal: 500 "
        "or more, and a third of the floor or more)\n",
        raceRate, bareRate, bareRate > 0.0 ? raceRate / bareRate : 0.0);
}
BENCHMARK(BM_HeadlessRaceSixRacers)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
