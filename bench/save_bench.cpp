// Time to save and load a full player record: many bikes, items and levels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "game/app/file_data_helper.h"
#include "game/app/save_stream.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace {

PlayerModel FullPlayer(int bikes, int items, int levelsPerMode) {
    PlayerModel player;
    player.playerName = "Player00042";
    player.country = "VN";
    for (int i = 1; i <= bikes; ++i) {
        CarSaveData bike;
        bike.id = i;
        bike.isOwner = i % 2 == 0;
        bike.adsCount = i % 3;
        bike.listUpgradeItem = {
            {"Speed", 0, i % 4}, {"Accel", 1, i % 5}, {"Brake", 2, i % 6}, {"Handling", 3, i % 7}};
        player.carDatas.listCar.push_back(bike);
    }
    for (auto* list :
         {&player.wheelDatas, &player.colorDatas, &player.clothesDatas, &player.helmetDatas}) {
        for (int i = 1; i <= items; ++i) {
            CarItemSaveData item;
            item.id = i;
            item.isOwner = i % 2 == 1;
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
            level.bestTime = 40.0f + static_cast<float>(j) * 0.25f;
            mode.listLevel.push_back(level);
        }
        player.levelSaveDatas.listMode.push_back(mode);
    }
    return player;
}

const PlayerModel& Record() {
    static const PlayerModel record = FullPlayer(64, 64, 100);
    return record;
}

void BM_WritePlayerStream(benchmark::State& state) {
    size_t size = 0;
    for (auto _ : state) {
        auto bytes = WriteSaveStream(Record());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WritePlayerStream);

void BM_ReadPlayerStream(benchmark::State& state) {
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
        quiet.Clear();
    }
    engine::SetDataFolderOverride({});
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SaveAndLoadPlayerFile)->Unit(benchmark::kMillisecond);

}  // namespace
