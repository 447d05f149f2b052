#include <gtest/gtest.h>

#include <string>

#include "desktop/command_line.h"
#include "desktop/game_flow_run.h"
#include "desktop/menu_pilot.h"
#include "game/app/data/data_manager.h"
#include "game/app/data/file_data_helper.h"
#include "game/app/data/game_data.h"
#include "game/app/flow/route_controller.h"
#include "game/frontend/screens/rewards/ui_events.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/button.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The real game, headless, started once a day on a clock the test moves: the first start
// claims day 1 and rides its race, each later day claims the next calendar day, and on day 4
// the player also enters event E from its screen and rides that race.
class RewardDaysFlow : public testing::Test {
protected:
    RewardDaysFlow() {
        engine::SetCurrentClock(&clock_);
        engine::SetDataFolderOverride(folder_.Path());
    }
    ~RewardDaysFlow() override {
        engine::SetDataFolderOverride({});
        engine::SetCurrentClock(nullptr);
    }

    CommandLine Options(int races) const {
        CommandLine options;
        options.headless = true;
        options.autopilot = true;
        options.races = races;
        options.seconds = 1500.0f;
        options.seed = 7;
        options.consent = "accept";
        options.dataDir = folder_.Path().string();
        return options;
    }

    static std::string Screen(const GameFlow& flow) { return flow.pilot().screen(); }

    // From home: the event E screen's race button, the race to its result, then home.
    static void RideEventRace(GameFlow& flow) {
        UIManager* ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        ui->SetUIActive(UIGameState::EventE);
        flow.RunUntil([&] { return Screen(flow) == "EventE"; });
        auto* events = dynamic_cast<UIEvents*>(ui->gameStatesUI.at(UIGameState::EventE).get());
        ASSERT_NE(events, nullptr);
        const float shown = engine::Time::time();
        flow.RunUntil([shown] { return engine::Time::time() - shown > 1.0f; });
        events->btnRace->onClick.Invoke();
        flow.RunUntil([&] { return Screen(flow) == "Complete"; });
        ASSERT_EQ(flow.handOvers(), 1);
        RouteController::Instance()->ShowHome();
        flow.RunUntil([&] { return Screen(flow) == "Home"; });
    }

    // Headless there is no flag service; the flag's failure is logged and the game goes on.
    engine::LogCapture log_;
    engine::testing_support::TempFolder folder_;
    engine::ManualClock clock_{DateTime(2027, 1, 4, 9, 0, 0, engine::DateTimeKind::Utc)};
};

TEST_F(RewardDaysFlow, SevenDaysClaimedAndAnEventRaceAreInTheSaves) {
    DateTime eventRaceAt;
    for (int day = 1; day <= 7; ++day) {
        GameFlow flow(Options(day == 1 ? 1 : 0));
        ASSERT_TRUE(flow.Start());
        flow.RunUntil();
        EXPECT_EQ(Screen(flow), "Home") << "day " << day;
        ASSERT_TRUE(DataManager::Instance && DataManager::Instance->_player);
        EXPECT_EQ(DataManager::Instance->_player->dayLogin, day);
        if (day == 4) {
            eventRaceAt = clock_.UtcNow();
            RideEventRace(flow);
        }
        flow.Finish();
        clock_.Advance(TimeSpan::FromDays(1));
    }

    const auto player = FileDataHelper::Load<PlayerModel>("org.motocircuit.game");
    const auto events = FileDataHelper::Load<EventData>("org.motocircuit.game_event");
    ASSERT_TRUE(player && events);
    EXPECT_EQ(player->dayLogin, 7);
    EXPECT_FALSE(player->canClaimDailyReward);
    EXPECT_EQ(player->lastLogin, clock_.UtcNow() - TimeSpan::FromDays(1));
    // The item days: each prize worn, the one worn entry of its kind; day 7's bike in use.
    EXPECT_EQ(player->carDatas.currentWheelIndex, 7);
    EXPECT_EQ(player->carDatas.currentHelmetIndex, 7);
    EXPECT_EQ(player->carDatas.currentCothesIndex, 7);
    EXPECT_EQ(player->currentCarIndex, 5);
    for (const auto* list : {&player->wheelDatas, &player->helmetDatas, &player->clothesDatas}) {
        int worn = 0;
        for (const CarItemSaveData& item : *list) worn += item.statusItem == StatusItem::Equiped;
        EXPECT_EQ(worn, 1);
    }
    // The event race: one ticket spent at its start, its stage raced and the next one up.
    EXPECT_EQ(events->freeTicketEventE, 4);
    EXPECT_EQ(events->lastClaimFreeTicketE, eventRaceAt);
    EXPECT_EQ(events->eventELevelSaveDatas.currentLevelIndex, 2);
    ASSERT_FALSE(events->eventELevelSaveDatas.listEventLevel.empty());
    EXPECT_EQ(events->eventELevelSaveDatas.listEventLevel[0].statusEvent, StatusEvent::Complete);
}

}  // namespace
