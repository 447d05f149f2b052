#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/app/data/game_data.h"
#include "game/app/data/table_loader.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "tests/game/app/data/test_folders.h"

// A GameData over the authored tables, records in memory, a fixed clock, a seeded generator
// and preferences in a temporary file.
class GameDataTest : public testing::Test {
protected:
    static constexpr uint32_t kSeed = 7;

    GameDataTest() : preferences_(folder_.path() / "preferences.json") { Create(); }

    // A new manager over the same store and preferences, as a new run of the game.
    void Create() {
        data_ = std::make_unique<GameData>(store_, clock_, random_, preferences_);
        data_->tableAssets = Tables();
    }

    static const TableAssets& Tables() {
        static const TableAssets tables = LoadTableAssets().tables;
        return tables;
    }

    // A started game: first run, then `edit` on the saved record, then a new start.
    template <class Edit>
    void StartWithSavedPlayer(Edit edit) {
        data_->LoadData();
        PlayerModel saved = *store_.player;
        edit(saved);
        store_.player = saved;
        store_.playerWrites = 0;
        Restart();
    }

    void Restart() {
        Create();
        data_->LoadData();
    }

    testing_support::TempDataFolder folder_;
    testing_support::MemoryRecordStore store_;
    engine::ManualClock clock_{engine::DateTime(2024, 6, 9, 10, 0, 0, engine::DateTimeKind::Utc)};
    engine::Random random_{kSeed};
    engine::Preferences preferences_;
    engine::LogCapture log_;
    std::unique_ptr<GameData> data_;
};
