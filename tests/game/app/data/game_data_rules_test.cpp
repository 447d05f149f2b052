/*
 * Covers the rules that change the game data after a load and the moments at which a change
 * reaches the store. Most tests load, alter the live player or tables, run one operation, then
 * compare the live state with the copy in store_. The counters playerWrites and eventWrites show
 * whether a save took place. A save copies the live tables into the record first, and it is
 * refused before a load or when there are no bikes.
 */
#include "tests/game/app/data/game_data_fixture.h"

namespace {

// Reaching the target raises the level by one, however large the gain, and keeps the remainder of
// dividing by the target. At level 3, 100 points against a target of 30 leave 10 at level 4. The
// reward is only queued here; ClaimLevelupReward pays it.
TEST_F(GameDataTest, ExperienceGainsAtMostOneLevelAndQueuesItsReward) {
    struct Case {
        int32_t level, exp, gained;
        int32_t levelAfter, expAfter, coins, cash;
    };
    // The rows fit a target of 10 times the level. Coins fit 3000 plus 2000 times the old level
    // (level 3 gives 9000) until level 30 is reached. From there cash replaces them, 200 at first
    // and 20 more per level: reaching 41 gives 200 + 11 * 20 = 420. Level 0 uses the target of
    // level 1, so 5 + 10 leaves 5.
    const Case cases[] = {
        {1, 9, 25, 2, 4, 5000, 0},  // 34 mod 10
        {1, 0, 5, 1, 5, 0, 0},
        {1, 0, 10, 2, 0, 5000, 0},
        {3, 0, 100, 4, 10, 9000, 0},  // the rest beyond one level is dropped
        {28, 279, 1, 29, 0, 59000, 0},
        {29, 0, 290, 30, 0, 0, 200},
        {40, 0, 400, 41, 0, 0, 420},
        {0, 5, 10, 1, 5, 3000, 0},  // a level below 1 read from a file
    };
    data_->LoadData();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " exp " << c.exp << " +" << c.gained);
        data_->_player->playerLevel = c.level;
        data_->_player->currentExp = c.exp;
        // The rows share one GameData, so a reward left from the first row would show in the
        // second, which expects none.
        data_->currentCoinReward = data_->currentCashReward = 0;
        store_.playerWrites = 0;
        data_->CaculateExperience(c.gained);
        EXPECT_EQ(data_->_player->playerLevel, c.levelAfter);
        EXPECT_EQ(data_->_player->currentExp, c.expAfter);
        EXPECT_EQ(data_->currentCoinReward, c.coins);
        EXPECT_EQ(data_->currentCashReward, c.cash);
        // One write per call, also when the gain does not reach the target.
        EXPECT_EQ(store_.playerWrites, 1);
    }
}

// Both queued rewards are added to the starting 10000 coins and 30 cash, then set to 0 so that a
// second claim has nothing to pay.
TEST_F(GameDataTest, ClaimingTheLevelUpRewardPaysAndSaves) {
    data_->LoadData();
    data_->currentCoinReward = 5000;
    data_->currentCashReward = 200;
    data_->ClaimLevelupReward();
    EXPECT_EQ(data_->_player->coinCurrency, 15000);
    EXPECT_EQ(data_->_player->cashCurrency, 230);
    EXPECT_EQ(data_->currentCoinReward, 0);
    EXPECT_EQ(data_->currentCashReward, 0);
    EXPECT_EQ(store_.player->coinCurrency, 15000);
    EXPECT_EQ(data_->GetTargetExp(), 10);
}

TEST_F(GameDataTest, CurrencyChangesSaveAtOnceAndZeroDoesNothing) {
    data_->LoadData();
    // The first start has already written the record, so the count starts again from here.
    store_.playerWrites = 0;
    data_->OnCoinCurrencyChanged(0, "LevelComplete");
    data_->OnCashCurrencyChanged(0, "LevelComplete");
    EXPECT_EQ(store_.playerWrites, 0);
    data_->OnCoinCurrencyChanged(-2500, "BuyItem");
    EXPECT_EQ(store_.player->coinCurrency, 7500);
    data_->OnCashCurrencyChanged(12, "DailyReward");
    EXPECT_EQ(store_.player->cashCurrency, 42);
    EXPECT_EQ(store_.playerWrites, 2);
    // Adding 5000 to this would pass the largest int32_t, so the sum has to be clamped and must
    // not wrap to a negative balance.
    data_->_player->coinCurrency = 2147483000;
    data_->OnCoinCurrencyChanged(5000, "Spin");
    EXPECT_EQ(data_->_player->coinCurrency, 2147483647);  // stops at the limit
    // The configured bonus is a float while coins are whole numbers: the fraction is dropped, not
    // rounded, so 250.9 pays 250.
    data_->remoteConfig.BonusRate = 250.9f;
    data_->_player->coinCurrency = 0;
    data_->OnRateApp();
    EXPECT_EQ(data_->_player->coinCurrency, 250);
}

// Without a load there is no player or table content to save. Each route to a write is tried, and
// the preferences file must not gain a tutorial key either.
TEST_F(GameDataTest, SaveBeforeLoadWritesNothing) {
    data_->Save(true);
    data_->OnCoinCurrencyChanged(100, "Spin");
    data_->SaveEventData();
    EXPECT_TRUE(
        log_.Contains(engine::LogLevel::Error, "SAVE GAME ERROR: _gameData isLoaded False"));
    EXPECT_EQ(store_.playerWrites, 0);
    EXPECT_EQ(store_.eventWrites, 0);
    EXPECT_FALSE(engine::Preferences(preferences_.File()).HasKey("Nitro"));
}

// An empty bike list blocks the save whether or not the load has finished. The first start saves
// while isLoaded is still false, which gives the first message; the explicit Save gives the
// second.
TEST_F(GameDataTest, SaveWithoutBikesIsRefusedAfterLoadToo) {
    data_->tableAssets.carDatasBase.listCar.clear();
    data_->LoadData();
    EXPECT_TRUE(
        log_.Contains(engine::LogLevel::Error, "SAVE GAME ERROR: _gameData isLoaded False"));
    data_->Save(false);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "SAVE GAME ERROR: _gameData isLoaded True"));
    EXPECT_EQ(store_.playerWrites, 0);
}

TEST_F(GameDataTest, WriteFailuresAreLoggedAndTheRecordKept) {
    data_->LoadData();
    store_.failWrites = true;
    data_->OnCoinCurrencyChanged(100, "Spin");
    // Passing true attempts the event record too, and each record reports a failure with its own
    // message.
    data_->Save(true);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "SAVE GAME ERROR"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "SAVE Event Data ERROR"));
    EXPECT_EQ(data_->_player->coinCurrency, 10100);
    // The failed writes left the new balance in memory, so the next successful save still stores
    // it.
    store_.failWrites = false;
    data_->Save(false);
    EXPECT_EQ(store_.player->coinCurrency, 10100);
}

// The live tables are changed directly here, without touching the player record, so the values can
// reach the store only through the copy that Save makes.
TEST_F(GameDataTest, SaveSnapshotsTheTables) {
    data_->LoadData();
    data_->carDatas.listCar[0].ProcessUpgradeItem(2);
    data_->wheelDatas.listWheel[3].adsCount = 2;
    data_->levelDatas.listMode[0].listLevel[0].bestTime = 59.5f;
    data_->eventELevelDatas.listEventLevel[0].statusEvent = StatusEvent::Complete;
    data_->Save(false);
    EXPECT_EQ(store_.player->carDatas.listCar[0].listUpgradeItem[2].level, 1);
    EXPECT_EQ(store_.player->wheelDatas[3].adsCount, 2);
    EXPECT_EQ(store_.player->levelSaveDatas.listMode[0].listLevel[0].bestTime, 59.5f);
    // Save(false) writes the player record alone. The stored stage still reads Normal although the
    // live table already says Complete.
    EXPECT_EQ(store_.events->eventELevelSaveDatas.listEventLevel[0].statusEvent,
              StatusEvent::Normal);
    data_->Save(true);
    EXPECT_EQ(store_.events->eventELevelSaveDatas.listEventLevel[0].statusEvent,
              StatusEvent::Complete);
}

// An unknown bike id must not leave currentCar null. The load logs the bad id, uses bike 1 and
// corrects the player record as well, so the next save stores a valid id.
TEST_F(GameDataTest, SavedBikeOutsideTheTableFallsBackToBikeOne) {
    StartWithSavedPlayer([](PlayerModel& saved) { saved.currentCarIndex = 42; });
    ASSERT_NE(data_->currentCar(), nullptr);
    EXPECT_EQ(data_->currentCar()->id, 1);
    EXPECT_EQ(data_->_player->currentCarIndex, 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "currentCarIndex 42"));
    // currentMode is looked up from currentModeType, so it follows the change without another
    // load.
    data_->currentModeType = MODETYPE::Hard;
    ASSERT_NE(data_->currentMode(), nullptr);
    EXPECT_EQ(data_->currentMode()->modeType, MODETYPE::Hard);
}

// Levels are numbered from 1 and must both lie in the Easy list and differ. A refused swap leaves
// the list and the preferences as they were.
TEST_F(GameDataTest, MapSwapChecksBothLevelsAgainstTheEasyList) {
    struct Case {
        int32_t origin, target;
        bool save, swapped;
    };
    const Case cases[] = {
        {2, 2, true, false}, {2, 0, true, false}, {2, 5, true, false}, {5, 2, true, false},
        {0, 3, true, false}, {2, 3, false, true}, {2, 4, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin << " -> " << c.target);
        // A new GameData for each row, so that a swap from one row does not shift the maps of the
        // next.
        Create();
        // Must come before LoadData, which fills the live list from this table. With 4 levels
        // left, 5 is the first number out of range, tried both as origin and as target.
        data_->tableAssets.levelDatasBase.listMode[0].listLevel.resize(4);
        data_->LoadData();
        // Starts from no keys, so a Level_N_select found afterwards can only come from the call
        // under test.
        preferences_.DeleteAll();
        const auto before = data_->levelDatas.listMode[0].listLevel;
        data_->ReAsignLevel(c.origin, c.target, c.save);
        const auto& after = data_->levelDatas.listMode[0].listLevel;
        if (!c.swapped) {
            EXPECT_EQ(after, before);
            EXPECT_FALSE(preferences_.HasKey("Level_" + std::to_string(c.origin) + "_select"));
            continue;
        }
        const auto o = static_cast<size_t>(c.origin - 1), t = static_cast<size_t>(c.target - 1);
        EXPECT_EQ(after[o].mapIndex, before[t].mapIndex);
        EXPECT_EQ(after[o].sceneName, before[t].sceneName);
        EXPECT_EQ(after[o].name, before[t].name);
        EXPECT_EQ(after[t].mapIndex, before[o].mapIndex);
        // Only the map, scene and name change places. Id and difficulty stay with the position, so
        // progress keeps pointing at the same level.
        EXPECT_EQ(after[o].id, before[o].id);
        EXPECT_EQ(after[o].difficultyID, before[o].difficultyID);
        EXPECT_EQ(preferences_.GetInt("Level_2_select", -1), c.save ? c.target : -1);
    }
}

// As long as the language or the age has not been chosen, the advert is allowed whatever the
// numbers say. After that percent must not exceed ShowRemoveAds: 50 against 50 passes, 51 does
// not.
TEST_F(GameDataTest, AppOpenAdvertPermission) {
    struct Case {
        bool chooseLang, chooseAge;
        int32_t showRemoveAds, percent;
        bool allowed;
    };
    const Case cases[] = {
        {false, false, 0, 99, true}, {true, false, 0, 99, true},  {false, true, 0, 99, true},
        {true, true, 50, 50, true},  {true, true, 50, 51, false}, {true, true, 99, 1, true},
    };
    data_->LoadData();
    for (const auto& c : cases) {
        data_->_player->chooseLang = c.chooseLang;
        data_->_player->chooseAge = c.chooseAge;
        data_->remoteConfig.ShowRemoveAds = c.showRemoveAds;
        data_->percent = c.percent;
        EXPECT_EQ(data_->LoadAdsOpen(), c.allowed)
            << c.chooseLang << c.chooseAge << " " << c.showRemoveAds << " " << c.percent;
    }
    // Draws run from 1 to 99, so with both choices made a setting of 0 refuses every draw and 99
    // allows them all.
    for (int i = 0; i < 200; ++i) {
        data_->DrawPercent();
        ASSERT_GE(data_->percent, 1);
        ASSERT_LE(data_->percent, 99);
    }
}

TEST_F(GameDataTest, UnlockAllOwnsEverythingAndSaves) {
    data_->LoadData();
    data_->UnlockAll();
    EXPECT_EQ(store_.player->playerLevel, 12);
    for (const auto& bike : store_.player->carDatas.listCar) EXPECT_TRUE(bike.isOwner);
    for (const auto* list : {&store_.player->wheelDatas, &store_.player->colorDatas,
                             &store_.player->helmetDatas, &store_.player->clothesDatas})
        for (const auto& item : *list) EXPECT_TRUE(item.isOwner);
    // Owning an item and its status are separate values: UnlockAll sets isOwner and leaves this
    // status at Lock.
    EXPECT_EQ(data_->helmetDatas.listHelmet[1].statusItem, StatusItem::Lock);
}

// Deleting the stored records is not enough, because a later save writes whatever is still in
// memory. ResetData must therefore clear the live player, tables and flags too, yet leave them fit
// for saving.
TEST_F(GameDataTest, ResetDataLeavesNothingForTheQuitSaveToWriteBack) {
    data_->LoadData();
    data_->OnCoinCurrencyChanged(50000, "Spin");
    data_->carDatas.listCar[4].isOwner = true;
    data_->SetTutorialDone(TutorialID::Nitro);
    data_->ReAsignLevel(2, 3, true);
    data_->ResetData();
    EXPECT_TRUE(log_.Contains("ResetData DONE!"));
    EXPECT_FALSE(store_.player);
    EXPECT_FALSE(store_.events);
    EXPECT_FALSE(engine::Preferences(preferences_.File()).HasKey("Level_2_select"));

    data_->Save(true);  // as on quit
    ASSERT_TRUE(store_.player);
    EXPECT_EQ(store_.player->coinCurrency, 10000);
    EXPECT_FALSE(store_.player->carDatas.listCar[4].isOwner);
    // With -1 as the fallback, a missing key and a stored not-done flag both pass.
    EXPECT_EQ(engine::Preferences(preferences_.File()).GetInt("Nitro", -1), -1);

    // A new load would reapply a stored map choice, so the authored order shows that the swap with
    // level 3 is gone for good.
    Restart();
    EXPECT_FALSE(data_->GetTutorialStatus(TutorialID::Nitro));
    EXPECT_EQ(data_->levelDatas.listMode[0].listLevel,
              Tables().levelDatasBase.listMode[0].listLevel);
}

// FakeInfo hands out a reference to one shared row, so a change made through it is seen by later
// callers for as long as the process runs.
TEST(GameDataStatics, FakeInfoIsThePlayersRowForTheRun) {
    FakePlayerData& row = GameData::FakeInfo();
    EXPECT_TRUE(row.isPlayer);
    EXPECT_EQ(row.name, "YOU");
    row.topCount = 3;
    EXPECT_EQ(&GameData::FakeInfo(), &row);
    EXPECT_EQ(GameData::FakeInfo().topCount, 3);
}

}  // namespace
