// The game's flow headless, race after race through the router as the menu pilot plays it:
// the CPU each race costs (from one finish to the next, the menus between included) and the
// memory at each finish. Every race should cost what the first does and memory should stay
// flat after the second. MC_FLOW_RACES sets the number of races (10 when unset).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/game_flow_run.h"
#include "desktop/menu_pilot.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Resident memory of the process in MB.
double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Heap bytes in use in MB (what a leak grows, whether or not the pages go back).
double HeapInUseMB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0;
}

int RacesWanted() {
    const char* text = std::getenv("MC_FLOW_RACES");
    const int races = text ? std::atoi(text) : 10;
    return races >= 2 && races <= 10000 ? races : 10;
}

struct RaceCost {
    double cpu = 0.0;
    double simulated = 0.0;  // game seconds from home to home
    double resident = 0.0;
    double heap = 0.0;
    std::string scene;  // the race's scene: tracks and lights differ in cost and memory
};

std::string RaceScene() {
    const auto loaded = engine::Runtime::Current().scenes().loadedScenes();
    return loaded.size() >= 2 ? loaded.back()->name() : std::string();
}

void BM_FlowRaceAfterRace(benchmark::State& state) {
    const int races = RacesWanted();
    std::vector<RaceCost> costs;
    for (auto _ : state) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mc-flow-bench-XXXXXX").string();
        const std::filesystem::path folder = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::SetDataFolderOverride(folder);
        engine::PlayerPrefs::UseFile(folder / "preferences.json");
        {
            engine::LogCapture quiet;
            CommandLine options;
            options.headless = true;
            options.autopilot = true;
            options.races = races;
            options.seed = 7;
            options.adWait = 0.0f;
            // The flow prints every screen; the figures are what is wanted here.
            std::fflush(stdout);
            const int kept = dup(STDOUT_FILENO);
            if (std::FILE* nothing = std::fopen("/dev/null", "w")) {
                dup2(fileno(nothing), STDOUT_FILENO);
                std::fclose(nothing);
            }
            GameFlow flow(options);
            if (flow.Start()) {
                costs.clear();
                double since = ThreadSeconds();
                double simulatedSince = engine::Time::time();
                for (int race = 1; race <= races; ++race) {
                    // From one finish to the next: the menus between and the race, read at
                    // the same moment of each race.
                    flow.RunUntil([&] { return flow.handOvers() >= race || flow.pilot().done(); });
                    if (flow.handOvers() < race) break;
                    const double now = ThreadSeconds();
                    const double simulated = engine::Time::time();
                    costs.push_back({now - since, simulated - simulatedSince, ResidentMB(),
                                     HeapInUseMB(), RaceScene()});
                    since = now;
                    simulatedSince = simulated;
                }
                flow.RunUntil();
                flow.Finish();
            }
            std::fflush(stdout);
            if (kept >= 0) {
                dup2(kept, STDOUT_FILENO);
                close(kept);
            }
        }
        engine::PlayerPrefs::UseFile({});
        engine::SetDataFolderOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    if (costs.size() < 2) {
        state.SkipWithError("the flow did not play two races");
        return;
    }
    const RaceCost& first = costs.front();
    const RaceCost& second = costs[1];
    const RaceCost& last = costs.back();
    for (size_t i = 0; i < costs.size(); ++i)
        if (i < 3 || i + 1 == costs.size() || (i + 1) % 10 == 0)
            std::fprintf(stderr,
                         "race %zu (%s): %.3f s CPU for %.1f s of game (%.0f times real time), "
                         "resident %.1f MB, heap in use %.1f MB\n",
                         i + 1, costs[i].scene.c_str(), costs[i].cpu, costs[i].simulated,
                         costs[i].simulated / costs[i].cpu, costs[i].resident, costs[i].heap);
    std::fprintf(stderr,
                 "race %zu over race 1: %.2f times; over race 2: %.2f times; memory after race "
                 "%zu over race 2: resident %.3f, heap %.3f (goal: every race as the first, "
                 "memory flat after race 2)\n",
                 costs.size(), last.cpu / first.cpu, last.cpu / second.cpu, costs.size(),
                 last.resident / second.resident, last.heap / second.heap);
    // The same scene's earlier race after the first: what a leak or a slowdown would show
    // apart from the tracks' own differences.
    for (size_t i = 1; i + 1 < costs.size(); ++i)
        if (costs[i].scene == last.scene) {
            const RaceCost& same = costs[i];
            std::fprintf(stderr,
                         "race %zu over race %zu, both on %s: CPU per game second %.2f times, "
                         "resident %.3f, heap %.3f\n",
                         costs.size(), i + 1, last.scene.c_str(),
                         (last.cpu / last.simulated) / (same.cpu / same.simulated),
                         last.resident / same.resident, last.heap / same.heap);
            break;
        }
    state.counters["races"] = static_cast<double>(costs.size());
    state.counters["last_over_first"] = last.cpu / first.cpu;
    state.counters["last_over_second"] = last.cpu / second.cpu;
    state.counters["first_race_s"] = first.cpu;
    state.counters["last_race_s"] = last.cpu;
    state.counters["resident_mb_after_2"] = second.resident;
    state.counters["resident_mb_after_last"] = last.resident;
    state.counters["heap_mb_after_2"] = second.heap;
    state.counters["heap_mb_after_last"] = last.heap;
}
BENCHMARK(BM_FlowRaceAfterRace)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
