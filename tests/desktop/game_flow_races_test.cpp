#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "desktop/command_line.h"
#include "desktop/game_flow_run.h"
#include "desktop/game_session.h"
#include "desktop/menu_pilot.h"
#include "game/bike/tressik.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace {

// The headless game under the menu pilot in a fresh data folder.
class HeadlessFlowTest : public testing::Test {
protected:
    HeadlessFlowTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mc-flow-test-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::SetDataFolderOverride(folder_);
        engine::PlayerPrefs::UseFile(folder_ / "preferences.json");
    }
    ~HeadlessFlowTest() override {
        engine::PlayerPrefs::UseFile({});
        engine::SetDataFolderOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static CommandLine Options(int races) {
        CommandLine options;
        options.headless = true;
        options.autopilot = true;
        options.races = races;
        options.seed = 7;
        options.adWait = 0.0f;
        options.seconds = 1500.0f;
        return options;
    }

    std::filesystem::path folder_;
    engine::LogCapture quiet_;
};

// The show bike on the garage stand is a bike with its controller off, no racer.
int RacersAlive(engine::Runtime& runtime) {
    int racers = 0;
    for (const Tressik* bike : runtime.FindObjectsOfType<Tressik>())
        if (bike->enabled()) ++racers;
    return racers;
}

int RootsOfMainScene(engine::Runtime& runtime) {
    const engine::Scene* main = runtime.scenes().GetSceneByName("1_MainScene");
    return main ? main->rootCount() : -1;
}

// Each race's racers go with its scene: when the next race runs only its own six are there,
// back home none is left, whichever scene was active when they were made, and the main scene
// holds what it held after the first race.
TEST_F(HeadlessFlowTest, EveryRaceLeavesNoRacerBehind) {
    GameFlow flow(Options(3));
    ASSERT_TRUE(flow.Start());
    engine::Runtime& runtime = flow.session().runtime();
    int rootsAfterFirst = -1;
    for (int race = 1; race <= 3; ++race) {
        int racersDuring = 0;
        bool result = false;
        // Past the result, on to the next race (its continue rule) or home after the last.
        flow.RunUntil([&] {
            if (flow.handOvers() < race) racersDuring = RacersAlive(runtime);
            const std::string& screen = flow.pilot().screen();
            if (flow.handOvers() >= race && screen == "Complete") result = true;
            return result && (screen == "Home" || (screen == "Ingame" && RacersAlive(runtime) > 0));
        });
        ASSERT_EQ(flow.handOvers(), race);
        EXPECT_EQ(racersDuring, 6) << "race " << race;
        const bool home = flow.pilot().screen() == "Home";
        EXPECT_EQ(home, race == 3);
        EXPECT_EQ(RacersAlive(runtime), home ? 0 : 6) << "after race " << race;
        if (race == 1) rootsAfterFirst = RootsOfMainScene(runtime);
        EXPECT_EQ(RootsOfMainScene(runtime), rootsAfterFirst) << "after race " << race;
    }
    EXPECT_EQ(flow.Finish(), 0);
}

// A second start comes home to the wheel's free spin of the day: the pilot closes it as a
// player would before racing, so no popup of home rides along into the race.
TEST_F(HeadlessFlowTest, NoPopupOfHomeIsUpDuringTheNextRace) {
    {
        GameFlow first(Options(1));
        ASSERT_TRUE(first.Start());
        first.RunUntil();
        EXPECT_EQ(first.handOvers(), 1);
        first.Finish();
    }
    // Home's tutorials taken as done, so its check offers the wheel.
    for (const char* tutorial : {"Upgrade", "Helmet", "FreeGold", "BuyMoto"})
        engine::PlayerPrefs::SetInt(tutorial, 1);
    GameFlow flow(Options(1));
    ASSERT_TRUE(flow.Start());
    bool wheelAtHome = false;
    std::string upInRace;
    flow.RunUntil([&] {
        const UIManager* ui = UIManager::Instance();
        const std::string& screen = flow.pilot().screen();
        if (ui && ui->popupSpin && ui->popupSpin->gameObject().activeInHierarchy()) {
            if (screen == "Home") wheelAtHome = true;
            if (screen == "Ingame" || screen == "Complete") upInRace = "wheel over " + screen;
        }
        return flow.pilot().done();
    });
    EXPECT_TRUE(wheelAtHome);
    EXPECT_EQ(upInRace, "");
    EXPECT_EQ(flow.handOvers(), 1);
    EXPECT_EQ(flow.Finish(), 0);
}

}  // namespace
