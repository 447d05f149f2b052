/*
 * Checks what LoadData makes of the authored tables, the saved player and event records and the
 * preferences. With no records in store_ it creates both and writes them at once. With saved ones
 * it merges their progress into live copies of the tables and writes nothing back. Tests therefore
 * fill store_ or preferences_ before the load, then read the result through data_. Tutorial flags
 * and the level 2 map choice come from the preferences, not from the records.
 */
#include "tests/game/app/data/game_data_fixture.h"

#include "platform/core/format.h"

namespace {

TEST_F(GameDataTest, FirstStartCreatesBothRecordsWithFirstRunValues) {
    data_->LoadData();
    ASSERT_TRUE(data_->_player);
    const PlayerModel& p = *data_->_player;
    // A second generator with the same seed repeats the draw behind the name. This holds only
    // while the name is the first value that the load draws, so an earlier draw from that
    // generator would break this check.
    engine::Random replay(kSeed);
    EXPECT_EQ(p.playerName, engine::Format("Player{0:00000}", replay.Range(0, 99999)));
    // "Player" has 6 characters and the number is padded to 5 digits, so 42 would give Player00042
    // and the length stays 11.
    EXPECT_EQ(p.playerName->size(), 11u);
    EXPECT_EQ(p.coinCurrency, 10000);
    EXPECT_EQ(p.cashCurrency, 30);
    EXPECT_EQ(p.playerLevel, 1);
    EXPECT_EQ(p.currentCarIndex, 1);
    EXPECT_EQ(p.freeSpin, 1);
    EXPECT_EQ(p.freeFlipImage, 1);
    EXPECT_EQ(p.freeGoldbyAds, 3);
    EXPECT_TRUE(p.freeGold);
    EXPECT_TRUE(p.canShowRate);
    EXPECT_FALSE(p.canClaimDailyReward);
    EXPECT_TRUE(p.firstOpen);
    // An exact match needs a clock that stands still between the load and this line.
    EXPECT_EQ(p.lastLogin, clock_.UtcNow());
    EXPECT_EQ(p.lastClaimFreeGold, engine::DateTime::MinValue());
    EXPECT_EQ(p.controlType, ControlType::Button);
    EXPECT_TRUE(p.remoteConfig == RemoteConfig{});
    EXPECT_EQ(data_->carDatas.currentWheelIndex, 1);
    EXPECT_EQ(data_->carDatas.currentHelmetIndex, 1);
    EXPECT_EQ(data_->carDatas.currentCothesIndex, 1);
    EXPECT_EQ(data_->carDatas.currentColorIndex, 1);
    EXPECT_TRUE(data_->isLoaded);

    // Written at once, with the table snapshots in it.
    ASSERT_TRUE(store_.player);
    EXPECT_EQ(store_.player->carDatas.listCar.size(), data_->carDatas.listCar.size());
    EXPECT_EQ(store_.player->wheelDatas.size(), data_->wheelDatas.listWheel.size());
    EXPECT_EQ(store_.player->levelSaveDatas.listMode.size(), data_->levelDatas.listMode.size());
    ASSERT_TRUE(store_.events);
    EXPECT_EQ(store_.events->freeTicketEventE, 5);
    EXPECT_EQ(store_.events->eventELevelSaveDatas.listEventLevel.size(),
              data_->eventELevelDatas.listEventLevel.size());
    // This loop would also pass on an empty list, which is why the size is checked after it.
    for (bool done : data_->tutorialSaveList) EXPECT_FALSE(done);
    EXPECT_EQ(data_->tutorialSaveList.size(), 7u);
}

// Changes one or two values in each part of the saved record, then looks for them in the matching
// live table. The edits run before the load, inside StartWithSavedPlayer.
TEST_F(GameDataTest, SavedProgressIsMergedIntoTheTables) {
    StartWithSavedPlayer([](PlayerModel& saved) {
        saved.coinCurrency = 4321;
        // Bike ids count from 1 and list positions from 0, so bike 3 is listCar[2], the entry that
        // gets the ownership and the upgrade level below.
        saved.currentCarIndex = 3;
        saved.carDatas.listCar[2].isOwner = true;
        saved.carDatas.listCar[2].listUpgradeItem[0].level = 2;
        saved.carDatas.currentWheelIndex = 2;
        saved.wheelDatas[1].isOwner = true;
        saved.wheelDatas[1].statusItem = StatusItem::Equiped;
        saved.helmetDatas[2].adsCount = 2;
        saved.colorDatas[3].isOwner = true;
        saved.clothesDatas[1].statusItem = StatusItem::Owner;
        saved.levelSaveDatas.listMode[0].currentLevelIndex = 0;
        saved.levelSaveDatas.listMode[1].listLevel[4].star = 3;
    });
    EXPECT_EQ(store_.playerWrites, 0);  // a loaded record is not written back at start
    EXPECT_EQ(data_->_player->coinCurrency, 4321);
    ASSERT_NE(data_->currentCar(), nullptr);
    EXPECT_EQ(data_->currentCar()->id, 3);
    EXPECT_TRUE(data_->currentCar()->isOwner);
    EXPECT_EQ(data_->currentCar()->listUpgradeItem[0].level, 2);
    EXPECT_EQ(data_->carDatas.currentWheelIndex, 2);
    EXPECT_EQ(data_->wheelDatas.listWheel[1].statusItem, StatusItem::Equiped);
    EXPECT_EQ(data_->helmetDatas.listHelmet[2].adsCount, 2);
    EXPECT_TRUE(data_->colorDatas.listColor[3].isOwner);
    EXPECT_EQ(data_->clothesDatas.listClothes[1].statusItem, StatusItem::Owner);
    // The 0 saved for this mode does not reach the live table, which holds 1 after the load.
    EXPECT_EQ(data_->levelDatas.listMode[0].currentLevelIndex, 1);
    EXPECT_EQ(data_->levelDatas.listMode[1].listLevel[4].star, 3);
    // The authored tables stay as authored.
    EXPECT_EQ(data_->tableAssets.carDatasBase, Tables().carDatasBase);
}

TEST_F(GameDataTest, SavedEventsAreMergedAndMissingOnesCreated) {
    EventData events;
    events.freeTicketEventF = 2;
    events.eventFLevelSaveDatas.currentWeek = 3;
    events.eventFLevelSaveDatas.currentLevelIndex = 4;
    EventLevelSaveData stage;
    // The saved list holds this one stage at position 0, yet its status must arrive at position 1
    // of the table. Stages are thus matched by id and not by position.
    stage.id = 2;
    stage.statusEvent = StatusEvent::Complete;
    events.eventFLevelSaveDatas.listEventLevel = {stage};
    store_.events = events;
    data_->LoadData();
    EXPECT_EQ(store_.eventWrites, 0);
    EXPECT_EQ(data_->_eventData->freeTicketEventF, 2);
    EXPECT_EQ(data_->eventFLevelDatas.currentWeek, 3);
    EXPECT_EQ(data_->eventFLevelDatas.currentLevelIndex, 4);
    EXPECT_EQ(data_->eventFLevelDatas.listEventLevel[1].statusEvent, StatusEvent::Complete);
    EXPECT_EQ(data_->eventELevelDatas.currentWeek, 0);  // a new event record's week
}

// Only a stored 1 counts as done here: -1, 0, a value of another type and a missing key all read
// as not done.
TEST_F(GameDataTest, TutorialFlagsComeFromPreferencesAndAreWrittenBack) {
    preferences_.SetInt("Nitro", 1);
    preferences_.SetInt("Helmet", -1);
    preferences_.SetInt("Upgrade", 0);
    preferences_.SetFloat("FreeGold", 1.0f);  // wrong type: reads as the default
    data_->LoadData();
    struct Case {
        TutorialID id;
        bool done;
    };
    for (const Case c : {Case{TutorialID::Nitro, true}, Case{TutorialID::Helmet, false},
                         Case{TutorialID::Upgrade, false}, Case{TutorialID::FreeGold, false},
                         Case{TutorialID::BuyMoto, false}})
        EXPECT_EQ(data_->GetTutorialStatus(c.id), c.done) << EnumName(c.id);

    data_->SetTutorialDone(TutorialID::BuyMoto);
    // A second Preferences object on the same file shows what reached the disk, not just what
    // preferences_ holds in memory.
    engine::Preferences reread(preferences_.File());
    EXPECT_EQ(reread.GetInt("BuyMoto"), 1);
    EXPECT_EQ(reread.GetInt("Nitro"), 1);
    // Finishing one tutorial writes the other flags as well. Neither of these two was set above,
    // and both read -1, the value for not done.
    EXPECT_EQ(reread.GetInt("None"), -1);
    EXPECT_EQ(reread.GetInt("TouchDrive"), -1);

    data_->ResetTutorialStatus(TutorialID::Nitro);
    EXPECT_FALSE(data_->GetTutorialStatus(TutorialID::Nitro));
    EXPECT_EQ(engine::Preferences(preferences_.File()).GetInt("Nitro"), 1);  // memory only
}

// Before a load the flags have not been read yet, so marking one as done must change neither the
// memory nor the file.
TEST_F(GameDataTest, TutorialDoneBeforeLoadLeavesThePreferencesAlone) {
    preferences_.SetInt("Nitro", 1);
    // Saved first, so the file already holds a done flag that a write-back of the unread list
    // could overwrite.
    preferences_.Save();
    data_->SetTutorialDone(TutorialID::Upgrade);
    EXPECT_FALSE(data_->GetTutorialStatus(TutorialID::Upgrade));
    EXPECT_EQ(engine::Preferences(preferences_.File()).GetInt("Nitro"), 1);
}

// The key holds the number of the level whose map level 2 took over. With 4 stored, levels 2 and 4
// (positions 1 and 3) exchange maps on every load, while the reward stays with its level.
TEST_F(GameDataTest, TheLevelTwoMapChoiceIsReappliedAtStart) {
    preferences_.SetInt("Level_2_select", 4);
    data_->LoadData();
    const auto& easy = data_->levelDatas.listMode[0].listLevel;
    const auto& authored = Tables().levelDatasBase.listMode[0].listLevel;
    EXPECT_EQ(easy[1].mapIndex, authored[3].mapIndex);
    EXPECT_EQ(easy[3].mapIndex, authored[1].mapIndex);
    EXPECT_EQ(easy[1].reward, authored[1].reward);
}

}  // namespace

namespace {

// A null saved record reads as a fresh one; merging that would unequip every item and set
// the event week to 0, so its table keeps the authored values instead.
TEST_F(GameDataTest, NullSavedRecordsLeaveTheirTablesAsAuthored) {
    // The callback also prepares the event record, because the load happens inside
    // StartWithSavedPlayer once the callback has run.
    StartWithSavedPlayer([&](PlayerModel& saved) {
        saved.carDatas = CarSaveDatas{};
        saved.coinCurrency = 777;
        // A default record on its own looks like an ordinary save. This note is what tells the
        // load that the stored value was null and must not be merged.
        store_.playerNotes.nullRecords = {"PlayerModel.carDatas"};
        EventData events;
        events.eventELevelSaveDatas.currentWeek = 4;
        store_.events = events;
        store_.eventNotes.nullRecords = {"EventData.eventFLevelSaveDatas"};
    });
    const CarDatas& authored = Tables().carDatasBase;
    EXPECT_EQ(data_->_player->coinCurrency, 777);
    EXPECT_EQ(data_->carDatas.currentWheelIndex, authored.currentWheelIndex);
    EXPECT_EQ(data_->carDatas.currentColorIndex, authored.currentColorIndex);
    // Guards the checks above: if the authored index were 0, merging the fresh record would give
    // the same number and go unnoticed.
    EXPECT_NE(data_->carDatas.currentWheelIndex, 0);
    // The E record has no null note, so its week 4 is merged even though the F record beside it is
    // skipped.
    EXPECT_EQ(data_->eventELevelDatas.currentWeek, 4);
    EXPECT_EQ(data_->eventFLevelDatas.currentWeek, Tables().eventFLevelDatasBase.currentWeek);
    EXPECT_NE(data_->eventFLevelDatas.currentWeek, 0);
}

}  // namespace
