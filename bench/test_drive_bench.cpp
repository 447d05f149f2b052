// The game's own race headless: the test drive (dressed bikes, their drivers, the route), each
// figure beside a bare Bullet world of the same bodies, road and wheel rays in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/bare_bullet_world.h"
#include "game/race/scene/test_drive.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;  // the fixed step; a frame of this length runs exactly one

// A test drive with `bikes` autopiloted bikes, under way off the grid.
struct Race {
    explicit Race(int bikes) {
        TestDriveSettings settings;
        settings.bikes = bikes;
        settings.autopilot = true;
        drive = TestDrive::Start(settings);
        runtime.Run(2.0f);
        bare = std::make_unique<bench::BareBulletWorld>();
    }

    engine::LogCapture quiet;
    engine::Runtime runtime;
    engine::PhysicsWorld physics{runtime};
    engine::RenderSystem render{runtime};
    TestDrive drive;
    std::unique_ptr<bench::BareBulletWorld> bare;
};

struct StepCost {
    double game = 0.0;  // seconds per fixed step, the whole game headless
    double bare = 0.0;  // seconds per step of the bare Bullet world
};

// `steps` frames of one fixed step each; after each, the bare world follows the game's bodies
// (not timed) and takes its own step.
StepCost MeasureSteps(Race& race, int steps) {
    Clock::duration game{};
    Clock::duration bare{};
    for (int i = 0; i < steps; ++i) {
        const auto start = Clock::now();
        race.runtime.Step(kStep);
        const auto gameDone = Clock::now();
        race.bare->Follow();
        const auto bareStart = Clock::now();
        benchmark::DoNotOptimize(race.bare->Step(kStep));
        bare += Clock::now() - bareStart;
        game += gameDone - start;
    }
    return {std::chrono::duration<double>(game).count() / steps,
            std::chrono::duration<double>(bare).count() / steps};
}

// CPU per fixed step of the whole game with six bikes, and the ratio to the bare world
// (goal: 1.5 or less).
void BM_SixBikeRaceStepAgainstBareBullet(benchmark::State& state) {
    Race race(6);
    StepCost total;
    StepCost least{1.0, 1.0};
    int rounds = 0;
    for (auto _ : state) {
        const StepCost cost = MeasureSteps(race, 50);
        total.game += cost.game;
        total.bare += cost.bare;
        least.game = std::min(least.game, cost.game);
        least.bare = std::min(least.bare, cost.bare);
        ++rounds;
    }
    state.counters["game_us_per_step"] = 1e6 * total.game / rounds;
    state.counters["bare_us_per_step"] = 1e6 * total.bare / rounds;
    state.counters["ratio"] = total.game / total.bare;
    // The quietest stretch of each side, for a busy machine.
    state.counters["ratio_quietest"] = least.game / least.bare;
    state.counters["bare_sim_s_per_wall_s"] = kStep * rounds / total.bare;
    state.counters["bodies"] = race.bare->bodyCount();
}
BENCHMARK(BM_SixBikeRaceStepAgainstBareBullet)->Unit(benchmark::kMillisecond);

// The least cost of a few stretches of steps, each side apart: on a busy machine the quietest
// stretch is the one closest to the code's own cost.
StepCost LeastOfStretches(Race& race, int stretches, int steps) {
    StepCost least = MeasureSteps(race, steps);
    for (int i = 1; i < stretches; ++i) {
        const StepCost cost = MeasureSteps(race, steps);
        least.game = std::min(least.game, cost.game);
        least.bare = std::min(least.bare, cost.bare);
    }
    return least;
}

// The cost of each racer past the first: races of 1, 6, 12 and 24 bikes, the slope from 1 to
// 24 (goal: 6 us or less), for the game and for the bare world.
void BM_CostPerExtraRacer(benchmark::State& state) {
    constexpr int kCounts[] = {1, 6, 12, 24};
    StepCost costs[4];
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            Race race(kCounts[i]);
            MeasureSteps(race, 25);  // settle
            costs[i] = LeastOfStretches(race, 6, 50);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(kCounts[i]);
        state.counters["game_us_" + n] = 1e6 * costs[i].game;
        state.counters["bare_us_" + n] = 1e6 * costs[i].bare;
    }
    state.counters["game_us_per_extra_racer"] = 1e6 * (costs[3].game - costs[0].game) / 23.0;
    state.counters["bare_us_per_extra_racer"] = 1e6 * (costs[3].bare - costs[0].bare) / 23.0;
}
BENCHMARK(BM_CostPerExtraRacer)->Unit(benchmark::kMillisecond)->Iterations(1);

// Headless frames at 60 per second with six racers: simulated seconds per wall second
// (goal: 500 or more).
void BM_SixBikeRaceSimulatedSecondsPerWallSecond(benchmark::State& state) {
    Race race(6);
    constexpr float kFrame = 1.0f / 60.0f;
    for (auto _ : state) race.runtime.Step(kFrame);
    state.counters["simulated_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
// Wall time, not CPU time: the figure is simulated seconds per wall second.
BENCHMARK(BM_SixBikeRaceSimulatedSecondsPerWallSecond)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// One frame of the test drive with six bikes as the headless run steps it, and the draw list
// the renderer would draw (built once at the end, for its size).
void BM_TestDriveFrameSixBikes(benchmark::State& state) {
    Race race(6);
    for (auto _ : state) race.runtime.Step(1.0f / 60.0f);
    size_t draws = 0;
    for (const auto& view : race.render.drawList().views)
        draws += view.opaque.size() + view.transparent.size();
    state.counters["mesh draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_TestDriveFrameSixBikes)->Unit(benchmark::kMicrosecond);

}  // namespace
