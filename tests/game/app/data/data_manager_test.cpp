/*
 * Takes DataManager through whole runs of the game in a temporary folder and checks what they
 * leave on disk. RunOnce creates the manager, loads, hands it to the test's lambda and quits, so a
 * second RunOnce shows what a restart finds in the save and preference files. The last test also
 * puts a copy of the content tables in place of the installed ones and damages them one at a time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "game/app/data/data_manager.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/storage/content_faults.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "tests/game/app/data/test_folders.h"

namespace {

namespace fs = std::filesystem;

class DataManagerTest : public testing::Test {
protected:
    DataManagerTest() { engine::PlayerPrefs::UseFile(folder_.path() / "preferences.json"); }
    // The save name and the preferences file are process-wide, and a run changes SAVEFILE to the
    // package identifier. Both are put back here so that the next test does not inherit them;
    // folder_ still exists at this point, as members are destroyed after this body.
    ~DataManagerTest() override {
        DataManagerBase::SAVEFILE = "game";
        engine::PlayerPrefs::UseFile({});
    }

    // A run of the game: the manager is created, loads, and the app quits.
    void RunOnce(const std::function<void(DataManager&)>& play) {
        engine::Runtime runtime;
        DataManager& manager =
            engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        runtime.Step(1.0f / 60.0f);
        // The load is a coroutine, so the runtime is stepped once more before the lambda looks at
        // the manager.
        manager.StartCoroutine(manager.DoLoadData());
        runtime.Step(1.0f / 60.0f);
        play(manager);
        runtime.Quit();
    }

    fs::path File(const char* name) const { return folder_.path() / name; }

    testing_support::TempDataFolder folder_;
    engine::LogCapture log_;
};

TEST_F(DataManagerTest, FirstRunWritesTheFilesUnderThePackageIdentifier) {
    RunOnce([&](DataManager& manager) {
        EXPECT_EQ(DataManager::Instance, &manager);
        EXPECT_EQ(DataManagerBase::SAVEFILE, "org.motocircuit.game");
        EXPECT_TRUE(manager.isLoaded);
        EXPECT_GE(manager.percent, 1);
        EXPECT_EQ(DataManager::BundleVersion(), manager.bundleVersion);
        EXPECT_FALSE(manager.aiFakeFlag.empty());
    });
    EXPECT_TRUE(log_.Contains("[LoadData] Error org.motocircuit.game NOT found"));
    EXPECT_TRUE(log_.Contains("[LoadData] Error org.motocircuit.game_event NOT found"));
    // The line break straight after the name marks a newly created file; when a file is replaced,
    // a space follows the name instead.
    EXPECT_TRUE(log_.Contains("[FileData] Save Done: org.motocircuit.game\n"));  // created
    EXPECT_TRUE(fs::exists(File("org.motocircuit.game.gd")));
    EXPECT_TRUE(fs::exists(File("org.motocircuit.game_event.gd")));
    EXPECT_EQ(DataManager::Instance, nullptr);  // cleared with the manager
}

TEST_F(DataManagerTest, ProgressSurvivesARestartAndIsSavedOnQuit) {
    RunOnce([](DataManager& manager) {
        manager.OnCoinCurrencyChanged(-400, "BuyItem");
        manager.carDatas.listCar[1].isOwner = true;  // written only by the quit save
        manager.eventFLevelDatas.currentLevelIndex = 3;
    });
    log_.Clear();
    RunOnce([](DataManager& manager) {
        // A new record starts with 10000 coins, so spending 400 leaves 9600.
        EXPECT_EQ(manager._player->coinCurrency, 9600);
        EXPECT_TRUE(manager.carDatas.listCar[1].isOwner);
        EXPECT_EQ(manager.eventFLevelDatas.currentLevelIndex, 3);
    });
    EXPECT_TRUE(log_.Contains("[LoadData] Done: org.motocircuit.game"));
}

TEST_F(DataManagerTest, ResetFilesAndPreferencesGiveAFirstStartAgain) {
    RunOnce([](DataManager& manager) {
        // Both changes are there to be lost: 10005 coins or a finished tutorial in the second run
        // would mean that old state had come through the reset.
        manager.SetTutorialDone(TutorialID::Upgrade);
        manager.OnCoinCurrencyChanged(5, "Spin");
        manager.OnReset("");
        manager.OnReset(GameData::eventFile);
        manager.Reset();
        manager.isLoaded = false;  // so the quit save leaves the files deleted
    });
    EXPECT_FALSE(fs::exists(File("org.motocircuit.game.gd")));
    EXPECT_FALSE(fs::exists(File("org.motocircuit.game_event.gd")));
    log_.Clear();
    RunOnce([](DataManager& manager) {
        EXPECT_EQ(manager._player->coinCurrency, 10000);
        EXPECT_FALSE(manager.GetTutorialStatus(TutorialID::Upgrade));
    });
    EXPECT_TRUE(log_.Contains("[LoadData] Error org.motocircuit.game NOT found"));
}

// Reads a file whole, without text translation. One that cannot be opened gives an empty vector.
std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Content is part of the installation: a table that is gone or damaged must not let the quit
// save write its empty lists over the player's stars, items and stages.
TEST_F(DataManagerTest, DamagedContentNeverReachesTheSaves) {
    // The damage is done to a copy, so the installed tables stay as they are for other tests. The
    // target folder is made first, and fs::copy without the recursive option takes just the files
    // directly inside.
    const fs::path content = folder_.path() / "content";
    fs::create_directories(content / "tables");
    fs::copy(engine::Resources::ContentFolder() / "tables", content / "tables");
    engine::Resources::SetContentFolder(content);
    // A run on sound tables writes the reference saves. The added coins and the owned wheel make
    // them differ from a fresh record, so a rewrite with defaults would show in the bytes.
    RunOnce([](DataManager& manager) {
        EXPECT_TRUE(manager.contentError().empty());
        manager.OnCoinCurrencyChanged(250, "Spin");
        manager.wheelDatas.listWheel[1].isOwner = true;
    });
    const auto player = Bytes(File("org.motocircuit.game.gd"));
    const auto events = Bytes(File("org.motocircuit.game_event.gd"));

    // Tables whose entries reach the saves must not be empty either.
    struct Table {
        const char* name;
        bool saved;
    };
    const Table tables[] = {{"levels", true},       {"wheels", true},  {"colors", true},
                            {"helmets", true},      {"clothes", true}, {"event_e", true},
                            {"event_f", true},      {"bikes", true},   {"flip_images", false},
                            {"data_manager", false}};
    const char* damages[] = {"", "{ \"listMode\": [", "{\"unknownField\": 1}", "{}"};
    for (const auto& [table, saved] : tables) {
        const fs::path file = content / "tables" / (std::string(table) + ".json");
        const auto authored = Bytes(file);
        for (const char* damage : damages) {
            // An empty object parses but holds no entries, which counts as damage just for the
            // tables marked as saved. With eight of those and two others, that makes 8 * 4 + 2 * 3
            // = 38 runs.
            if (std::string_view(damage) == "{}" && !saved) continue;
            SCOPED_TRACE(std::string(table) + " as \"" + damage + "\"");
            // The zero-length entry stands for a table that is gone; the others replace its text.
            if (*damage == '\0')
                fs::remove(file);
            else
                std::ofstream(file, std::ios::trunc) << damage;
            log_.Clear();
            engine::ContentFaults::Clear();  // each case is a run of its own
            RunOnce([&](DataManager& manager) {
                EXPECT_NE(manager.contentError().find(std::string(table) + ".json"),
                          std::string::npos)
                    << manager.contentError();
                // Asks for saves during play too, so the byte comparison below covers these calls
                // as well as the save on quit.
                manager.OnCoinCurrencyChanged(100, "Spin");
                manager.SaveEventData();
            });
            EXPECT_EQ(Bytes(File("org.motocircuit.game.gd")), player);
            EXPECT_EQ(Bytes(File("org.motocircuit.game_event.gd")), events);
            EXPECT_TRUE(log_.Contains("content/tables/" + std::string(table) + ".json"));
        }
        // Puts the authored bytes back before the next table, so that one table is damaged at a
        // time and the error can be matched to its name.
        std::ofstream(file, std::ios::trunc | std::ios::binary)
            .write(authored.data(), static_cast<std::streamsize>(authored.size()));
    }
    engine::Resources::SetContentFolder({});
}

}  // namespace
