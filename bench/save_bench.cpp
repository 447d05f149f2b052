// Time to save and load a full player record: many bikes, items and levels. Where Mono is
// installed, BM_RatioToTheFormatter also times the framework's binary formatter on the same
// record (tests/interop/SaveBench.cs) and prints how many times faster ours is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/app/data/file_data_helper.h"
#include "game/app/data/save_stream.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace {

// Each value comes from a constant or a loop index, with no clock or random source, so equal
// arguments give an equal record and the figures of different runs compare.
PlayerModel FullPlayer(int bikes, int items, int levelsPerMode) {
    PlayerModel player;
    player.playerName = "Player00042";
    player.country = "VN";
    player.lastLogin = engine::DateTime(2024, 6, 9, 10, 30, 15, engine::DateTimeKind::Utc);
    player.lastClaimFreeGold = player.lastLogin;
    for (int i = 1; i <= bikes; ++i) {
        CarSaveData bike;
        bike.id = i;
        bike.isOwner = i % 2 == 0;
        bike.adsCount = i % 3;
        // The differing divisors vary the last values between bikes: bike 5 gets 1, 0, 5 and 5.
        bike.listUpgradeItem = {
            {"Speed", 0, i % 4}, {"Accel", 1, i % 5}, {"Brake", 2, i % 6}, {"Handling", 3, i % 7}};
        player.carDatas.listCar.push_back(bike);
    }
    // The four lists share one element type, so a loop over their addresses fills them alike; with
    // items at 64 that makes 256 entries.
    for (auto* list :
         {&player.wheelDatas, &player.colorDatas, &player.clothesDatas, &player.helmetDatas}) {
        for (int i = 1; i <= items; ++i) {
            CarItemSaveData item;
            item.id = i;
            item.isOwner = i % 2 == 1;
            // Cycles through the values 0 to 2: item 3 gets 0, item 4 gets 1.
            item.statusItem = static_cast<StatusItem>(i % 3);
            list->push_back(item);
        }
    }
    for (int m = 1; m <= 4; ++m) {
        ModeLevelSaveData mode;
        mode.id = m;
        mode.isOwner = true;
        for (int j = 1; j <= levelsPerMode; ++j) {
            LevelSaveData level;
            level.id = j;
            level.isOwner = true;
            level.star = j % 4;
            // Runs from 40.25 for level 1 to 65 for level 100. Steps of a quarter are exact in a
            // float, so no rounding enters the record.
            level.bestTime = 40.0f + static_cast<float>(j) * 0.25f;
            mode.listLevel.push_back(level);
        }
        player.levelSaveDatas.listMode.push_back(mode);
    }
    return player;
}

// Built on the first call and kept, so the benchmarks share one record: 64 bikes, 64 items in each
// of four lists, and 4 modes of 100 levels.
const PlayerModel& Record() {
    static const PlayerModel record = FullPlayer(64, 64, 100);
    return record;
}

void BM_WritePlayerStream(benchmark::State& state) {
    size_t size = 0;
    for (auto _ : state) {
        auto bytes = WriteSaveStream(Record());
        // Keeps the size of the last stream for the counter; the record does not change, so one
        // round's size stands for the rest.
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WritePlayerStream);

void BM_ReadPlayerStream(benchmark::State& state) {
    // Written once outside the loop, so that only the reading is timed.
    const auto bytes = WriteSaveStream(Record());
    for (auto _ : state) {
        auto record = ReadSaveStream<PlayerModel>(bytes);
        benchmark::DoNotOptimize(record);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadPlayerStream);

// The whole file round: stream, atomic replace with sync, read back.
void BM_SaveAndLoadPlayerFile(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mc-bench-XXXXXX").string();
    // mkdtemp puts the real folder name into pattern, which is used from here on. A failure leaves
    // before the override is set, so there is nothing to undo.
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::SetDataFolderOverride(pattern);
    engine::LogCapture quiet;
    for (auto _ : state) {
        FileDataHelper::Save("org.motocircuit.game", Record());
        auto record = FileDataHelper::Load<PlayerModel>("org.motocircuit.game");
        benchmark::DoNotOptimize(record);
        // Drops the messages captured in this round, so they do not pile up over the iterations.
        quiet.Clear();
    }
    // The override is lifted before the folder it names is removed.
    engine::SetDataFolderOverride({});
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SaveAndLoadPlayerFile)->Unit(benchmark::kMillisecond);

#if defined(MC_INTEROP_HARNESS) && defined(MC_MONO)

// Runs the harness through the shell and returns what it prints, with standard error mixed in. The
// two program paths are quoted here, but arguments goes in as it is, so a caller quotes its own
// paths. If the pipe cannot be opened the result is empty; the exit status is not passed on.
std::string RunHarness(const std::string& arguments) {
    const std::string command =
        std::string("'") + MC_MONO + "' '" + MC_INTEROP_HARNESS + "' " + arguments + " 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t count = 0;
        while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
        pclose(pipe);
    }
    return output;
}

// Mean wall time of one call, after 20 untimed calls that warm caches and the allocator. The clock
// is read once around the whole batch, so its own cost is spread: 300 runs in 60 ms give 0.2. runs
// must be above zero.
template <class Work>
double MillisecondsPerRun(int runs, Work work) {
    for (int i = 0; i < 20; ++i) work();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

// Ours and the formatter's write and read of the same record in the same run; the ratios are
// the formatter's time over ours. same_bytes: the formatter writes our bytes for it.
void BM_RatioToTheFormatter(benchmark::State& state) {
    constexpr int kRuns = 300;
    for (auto _ : state) {
        // Serves twice: as the input of the timed reads and as our side of the same_bytes
        // comparison.
        const auto bytes = WriteSaveStream(Record());
        const double write = MillisecondsPerRun(kRuns, [] {
            auto written = WriteSaveStream(Record());
            benchmark::DoNotOptimize(written);
        });
        const double read = MillisecondsPerRun(kRuns, [&] {
            auto record = ReadSaveStream<PlayerModel>(bytes);
            benchmark::DoNotOptimize(record);
        });
        double monoWrite = 0.0, monoRead = 0.0;
        // The output must begin with two numbers, the write time and then the read time. An error
        // message or empty output yields fewer than two, and the benchmark is skipped.
        if (std::sscanf(RunHarness("time " + std::to_string(kRuns)).c_str(), "%lf %lf", &monoWrite,
                        &monoRead) != 2) {
            state.SkipWithError("the Mono harness did not time the formatter");
            return;
        }
        const auto file = std::filesystem::temp_directory_path() / "mc-bench-formatter.gd";
        RunHarness("write save.player.bench '" + file.string() + "'");
        // If the harness wrote no file, the stream yields nothing and theirs stays empty.
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> theirs{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(file);
        state.counters["ours_write_ms"] = write;
        state.counters["ours_read_ms"] = read;
        state.counters["mono_write_ms"] = monoWrite;
        state.counters["mono_read_ms"] = monoRead;
        // Above 1 means ours is quicker: 3 ms against 0.5 ms gives 6.
        state.counters["write_x_faster"] = monoWrite / write;
        state.counters["read_x_faster"] = monoRead / read;
        state.counters["same_bytes"] = theirs == bytes ? 1 : 0;
    }
}
// One iteration is enough, since the body already averages over kRuns calls.
BENCHMARK(BM_RatioToTheFormatter)->Iterations(1)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
