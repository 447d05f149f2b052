// Time from starting the game headless to its home screen, with the simulated adverts
// answering at once, beside a bare start of the same executable (`--help`: load, link, print,
// exit) measured in the same run. With no races to ride the game ends by itself once
// "screen: Home" shows; both clocks run until the process has exited. The data folder is
// warmed by one first start (which races before home).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path& DataFolder() {
    static const fs::path folder = fs::temp_directory_path() / "mc_startup_bench";
    return folder;
}

struct RunTime {
    double wall = -1.0;  // seconds from the start to the process's exit; -1: `until` not seen
    double cpu = 0.0;    // the process's CPU seconds (user and system)
};

// Starts the game with `args` and reads its standard output to the end; times it to its exit
// and tells whether a line started with `until`.
RunTime TimeRun(const std::vector<std::string>& args, const std::string& until) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> all = {MC_GAME_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return {};
    }
    FILE* out = fdopen(pipeEnds[0], "r");
    char line[4096];
    bool seen = until.empty();
    while (std::fgets(line, sizeof line, out))
        if (!seen) seen = std::string(line).rfind(until, 0) == 0;
    std::fclose(out);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto secondsOf = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return {seen ? seconds : -1.0, secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime)};
}

const std::vector<std::string>& HomeArgs() {
    static const std::vector<std::string> args = {
        "--headless", "--autopilot", "--races", "0",          "--ad-wait",
        "0",          "--seed",      "1",       "--data-dir", DataFolder().string()};
    return args;
}

void WarmTheDataFolder() {
    static bool warmed = false;
    if (warmed) return;
    warmed = true;
    fs::remove_all(DataFolder());
    std::vector<std::string> first = HomeArgs();
    first[3] = "1";  // the first start races once before home
    TimeRun(first, "");
}

void BM_BareProcessStart(benchmark::State& state) {
    for (auto _ : state) {
        const RunTime run = TimeRun({"--help"}, "");
        if (run.wall < 0.0) state.SkipWithError("the game did not start");
        state.SetIterationTime(run.wall);
    }
}
BENCHMARK(BM_BareProcessStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartUpToHome(benchmark::State& state) {
    WarmTheDataFolder();
    for (auto _ : state) {
        const RunTime run = TimeRun(HomeArgs(), "screen: Home");
        if (run.wall < 0.0) state.SkipWithError("the game never showed home");
        state.SetIterationTime(run.wall);
    }
}
BENCHMARK(BM_StartUpToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Both in one: the start-up to home and the bare start, wall and CPU time, and their ratios.
// On a loaded machine the wall time waits for a processor; the CPU time is the game's own.
void BM_StartUpOverBareStart(benchmark::State& state) {
    WarmTheDataFolder();
    RunTime bare{0.0, 0.0};
    RunTime home{0.0, 0.0};
    int runs = 0;
    for (auto _ : state) {
        const RunTime b = TimeRun({"--help"}, "");
        const RunTime h = TimeRun(HomeArgs(), "screen: Home");
        bare.wall += b.wall;
        bare.cpu += b.cpu;
        home.wall += h.wall;
        home.cpu += h.cpu;
        ++runs;
    }
    for (RunTime* t : {&bare, &home}) {
        t->wall = t->wall * 1000.0 / runs;
        t->cpu = t->cpu * 1000.0 / runs;
    }
    state.counters["home_ms"] = home.wall;
    state.counters["home_cpu_ms"] = home.cpu;
    state.counters["bare_ms"] = bare.wall;
    state.counters["ratio"] = bare.wall > 0.0 ? home.wall / bare.wall : 0.0;
    std::printf(
        "start-up to home %.1f ms (%.1f ms CPU), bare start %.1f ms (%.1f ms CPU): %.1f "
        "times the bare start; goal: home within 150 ms\n",
        home.wall, home.cpu, bare.wall, bare.cpu, bare.wall > 0.0 ? home.wall / bare.wall : 0.0);
}
BENCHMARK(BM_StartUpOverBareStart)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
