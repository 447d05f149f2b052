/*
 * Exercises the rules of the table structs on small tables built in code, without files. Three
 * operations recur: UpdateFromSaveData merges a save into a table, saveDataList takes a snapshot
 * out, and ForceData derives the authored values. Merging matches records by id, skips ids the
 * table lacks and leaves rows without a record as they were. Reading a stat is not a pure read,
 * because it can lower an upgrade level that exceeds its maximum.
 */
#include <gtest/gtest.h>

#include "game/app/data/car_data.h"
#include "game/app/data/event_level_data.h"
#include "game/app/data/item_tables.h"
#include "game/app/data/level_data.h"
#include "platform/core/log.h"

namespace {

// Each item holds name, id, level, maximum level and base value. The position matters, as
// valueAccel reads the second item, and the four bases differ so that reading the wrong item
// changes the result.
CarData Bike(int32_t id, int32_t maxLevel) {
    CarData bike;
    bike.id = id;
    bike.listUpgradeItem = {{"Speed", 0, 0, maxLevel, 100.0f},
                            {"Accel", 1, 0, maxLevel, 80.0f},
                            {"Brake", 2, 0, maxLevel, 60.0f},
                            {"Handling", 3, 0, maxLevel, 40.0f}};
    return bike;
}

TEST(UpgradeItem, ValuesFollowLevelAndScale) {
    struct Case {
        int32_t level, maxLevel;
        float scale, current, next;
        int32_t levelAfterRead;
    };
    // The current value is the base times (1 + scale * level): level 3 at 0.025 gives 100 * 1.075
    // = 107.5. The next value uses one level more and is not capped, so an item at its maximum of
    // 3 still previews 110.
    const Case cases[] = {
        {0, 3, 0.025f, 100.0f, 102.5f, 0},
        {3, 3, 0.025f, 107.5f, 110.0f, 3},
        // Left above the maximum when the table lowered its steps: cut on the first read.
        {5, 3, 0.025f, 107.5f, 110.0f, 3},
        {2, 5, 0.0f, 100.0f, 100.0f, 2},
    };
    for (const auto& c : cases) {
        UpgradeItem item{"Speed", 0, c.level, c.maxLevel, 100.0f};
        // This read comes first and does the cut, so for level 5 of 3 the preview below already
        // starts from level 3.
        EXPECT_FLOAT_EQ(item.GetcurrentValue(c.scale), c.current) << c.level;
        EXPECT_FLOAT_EQ(item.GetUpgradeValue(c.scale), c.next) << c.level;
        EXPECT_EQ(item.level, c.levelAfterRead);
    }
}

TEST(CarData, StatsUpgradesAndMaximum) {
    CarData bike = Bike(1, 2);
    // Level 9 is far above the maximum of 2, so the value below must be computed from level 2: 80
    // * (1 + 0.025 * 2) = 84.
    bike.listUpgradeItem[1].level = 9;
    EXPECT_FLOAT_EQ(bike.valueAccel(0.025f), 80.0f * 1.05f);
    EXPECT_EQ(bike.listUpgradeItem[1].level, 2);  // the stat read cut it, in the table
    bike.ProcessUpgradeItem(0);
    // A bike has items 0 to 3, so 4 and -1 lie just outside the list and must change nothing. Only
    // the call with 0 raises a level.
    bike.ProcessUpgradeItem(4);
    bike.ProcessUpgradeItem(-1);
    EXPECT_EQ(bike.listUpgradeItem[0].level, 1);
    EXPECT_FALSE(bike.isUpgradeMax());
    for (auto& item : bike.listUpgradeItem) item.level = 2;
    EXPECT_TRUE(bike.isUpgradeMax());
    // A bike without upgrade items reads as 0, so the stat getter must not index the list blindly.
    CarData bare;
    EXPECT_EQ(bare.valueSpeed(0.025f), 0.0f);
}

TEST(CarDatas, MergeSkipsUnknownIdsAndKeepsUntouchedBikes) {
    CarDatas table;
    table.listCar = {Bike(1, 3), Bike(2, 3)};
    // The save below has no record for bike 2, so these authored values must survive the merge.
    table.listCar[1].isOwner = true;
    table.listCar[1].adsCount = 4;
    CarSaveDatas save;
    save.currentColorIndex = 2;
    save.currentWheelIndex = 3;
    save.currentHelmetIndex = 4;
    save.currentCothesIndex = 5;
    CarSaveData first;
    first.id = 1;
    first.isOwner = true;
    first.adsCount = 2;
    // Only the first two of four items are saved. The other two must keep the level they have in
    // the table.
    first.listUpgradeItem = {{"Speed", 0, 3}, {"Accel", 1, 1}};
    CarSaveData gone;
    gone.id = 9;
    gone.isOwner = true;
    // The unknown id 9 stands first, so a merge that stopped at an unmatched record would never
    // reach bike 1.
    save.listCar = {gone, first};
    table.UpdateFromSaveData(save);

    EXPECT_EQ(table.currentColorIndex, 2);
    EXPECT_EQ(table.currentWheelIndex, 3);
    EXPECT_EQ(table.currentHelmetIndex, 4);
    EXPECT_EQ(table.currentCothesIndex, 5);
    EXPECT_TRUE(table.listCar[0].isOwner);
    EXPECT_EQ(table.listCar[0].adsCount, 2);
    EXPECT_EQ(table.listCar[0].listUpgradeItem[0].level, 3);
    EXPECT_EQ(table.listCar[0].listUpgradeItem[1].level, 1);
    EXPECT_EQ(table.listCar[0].listUpgradeItem[2].level, 0);
    EXPECT_TRUE(table.listCar[1].isOwner);  // no saved record: authored values stay
    EXPECT_EQ(table.listCar[1].adsCount, 4);
}

TEST(CarDatas, MergeIgnoresUpgradeItemsBeyondTheBike) {
    CarDatas table;
    table.listCar = {Bike(1, 3)};
    CarSaveData saved;
    saved.id = 1;
    // Name "Extra" and id 9 match no item of the bike, yet level 2 reaches the fourth one: upgrade
    // items are merged by position, and the two saved beyond the bike's four are dropped.
    saved.listUpgradeItem.assign(6, UpgradeSaveItem{"Extra", 9, 2});
    CarSaveDatas save;
    save.listCar = {saved};
    table.UpdateFromSaveData(save);
    ASSERT_EQ(table.listCar[0].listUpgradeItem.size(), 4u);
    EXPECT_EQ(table.listCar[0].listUpgradeItem[3].level, 2);
}

TEST(CarDatas, SnapshotRoundTripsAndIsIndependent) {
    CarDatas table;
    table.listCar = {Bike(1, 3), Bike(2, 3)};
    table.currentWheelIndex = 2;
    table.listCar[0].listUpgradeItem[2].level = 2;
    CarSaveDatas first = table.saveDataList();
    CarSaveDatas second = table.saveDataList();
    // Changing one snapshot must affect neither the other nor the table; shared storage would show
    // up in the two checks below.
    first.listCar[0].listUpgradeItem[2].level = 0;
    EXPECT_EQ(second.listCar[0].listUpgradeItem[2].level, 2);
    EXPECT_EQ(table.listCar[0].listUpgradeItem[2].level, 2);

    // Starts from the same authored bikes, so only the saved parts differ. After the merge the
    // whole table must match, including the current wheel index.
    CarDatas restored;
    restored.listCar = {Bike(1, 3), Bike(2, 3)};
    restored.UpdateFromSaveData(second);
    EXPECT_EQ(restored, table);
}

TEST(CarDatas, ForceDataAndSortDataPrepareTheTable) {
    CarDatas table;
    table.numberCarDefault = 2;
    table.upgradeTime = 4;
    table.SpeedBase = 120.0f;
    table.AccelBase = 100.0f;
    table.BrakeBase = 90.0f;
    table.HandlingBase = 80.0f;
    // The scales are out of order to give the sort work. All four scales of a bike are equal, so
    // the expected order does not depend on which of them is compared.
    for (float scale : {1.5f, 1.0f, 1.25f}) {
        CarData bike;
        bike.speedScale = bike.accelScale = bike.brakeScale = bike.handlingScale = scale;
        // Leftover progress, which ForceData must set back to 0.
        bike.adsCount = 3;
        table.listCar.push_back(bike);
    }
    // Sorting comes first because ForceData gives ids and ownership by position. With
    // numberCarDefault 2, the bikes with scales 1.0 and 1.25 end up owned.
    table.SortData();
    table.ForceData();
    const float expectedScales[] = {1.0f, 1.25f, 1.5f};
    for (size_t i = 0; i < 3; ++i) {
        const CarData& bike = table.listCar[i];
        EXPECT_EQ(bike.id, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(bike.speedScale, expectedScales[i]);
        EXPECT_EQ(bike.isOwner, i < 2);
        EXPECT_EQ(bike.adsCount, 0);
        ASSERT_EQ(bike.listUpgradeItem.size(), 4u);
        EXPECT_EQ(bike.listUpgradeItem[0].name, "Speed");
        EXPECT_EQ(bike.listUpgradeItem[3].name, "Handling");
        EXPECT_EQ(bike.listUpgradeItem[2].id, 2);
        EXPECT_EQ(bike.listUpgradeItem[1].maxLevel, 4);
        // For the second bike this is 120 * 1.25 = 150, the table's base times the bike's own
        // scale.
        EXPECT_FLOAT_EQ(bike.listUpgradeItem[0].valueBase, 120.0f * expectedScales[i]);
        EXPECT_FLOAT_EQ(bike.listUpgradeItem[3].valueBase, 80.0f * expectedScales[i]);
    }
}

TEST(ItemTables, MergeUnlockAndSnapshot) {
    WheelDatas wheels;
    wheels.listWheel.resize(3);
    for (int i = 0; i < 3; ++i) wheels.listWheel[i].id = i + 1;
    // This wheel gets no saved record, so its status must outlast both the merge and UnlockAll.
    wheels.listWheel[2].statusItem = StatusItem::Equiped;
    CarItemSaveData second;
    second.id = 2;
    second.isOwner = true;
    second.adsCount = 1;
    second.statusItem = StatusItem::Owner;
    CarItemSaveData unknown;
    unknown.id = 7;
    unknown.isOwner = true;
    wheels.UpdateFromSaveData({unknown, second});
    EXPECT_FALSE(wheels.listWheel[0].isOwner);
    EXPECT_TRUE(wheels.listWheel[1].isOwner);
    EXPECT_EQ(wheels.listWheel[1].adsCount, 1);
    EXPECT_EQ(wheels.listWheel[1].statusItem, StatusItem::Owner);

    // Changes ownership only. The first wheel is therefore owned afterwards while its status is
    // still Lock.
    wheels.UnlockAll();
    for (const auto& wheel : wheels.listWheel) EXPECT_TRUE(wheel.isOwner);
    EXPECT_EQ(wheels.listWheel[0].statusItem, StatusItem::Lock);  // statuses stay
    EXPECT_EQ(wheels.listWheel[2].statusItem, StatusItem::Equiped);

    const auto snapshot = wheels.saveDataList();
    ASSERT_EQ(snapshot.size(), 3u);
    // The second wheel was already owned before UnlockAll, so its snapshot still equals the record
    // that was merged in.
    EXPECT_EQ(snapshot[1], second);

    ColorDatas colors;
    colors.listColor.resize(2);
    colors.listColor[1].adsCount = 5;
    // Names and ids are derived from the position, so the entry at index 1 becomes "Color2" with
    // id 2, and its ad count is cleared.
    colors.ForceData();
    EXPECT_EQ(colors.listColor[1].name, "Color2");
    EXPECT_EQ(colors.listColor[1].id, 2);
    EXPECT_EQ(colors.listColor[1].adsCount, 0);
}

// Builds modes with ids 1 and 2, each with levels 1 to 3. Ids start at 1 while list positions
// start at 0, so mixing the two up picks a different row.
LevelDatas TwoModes() {
    LevelDatas table;
    for (int m = 1; m <= 2; ++m) {
        ModeLevelData mode;
        mode.id = m;
        for (int j = 1; j <= 3; ++j) {
            LevelData level;
            level.id = j;
            mode.listLevel.push_back(level);
        }
        table.listMode.push_back(mode);
    }
    return table;
}

TEST(LevelDatas, MergeResumesAtLevelOneBelowTwo) {
    struct Case {
        int32_t savedIndex, resumed;
    };
    // Level numbers count from 1, so 0 and -4 name no level and resume at 1, while 2 and 3 are
    // taken as saved.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        LevelDatas table = TwoModes();
        LevelSaveDatas save;
        ModeLevelSaveData mode;
        // Id 2 belongs to listMode[1], although the save holds that mode at position 0.
        mode.id = 2;
        mode.currentLevelIndex = c.savedIndex;
        save.listMode = {mode};
        table.UpdateFromSaveData(save);
        EXPECT_EQ(table.listMode[1].currentLevelIndex, c.resumed) << c.savedIndex;
    }
}

TEST(LevelDatas, MergeByIdSkipsUnknownModesAndLevels) {
    LevelDatas table = TwoModes();
    // Level 3 is absent from the save, so this star must still be there after the merge.
    table.listMode[0].listLevel[2].star = 1;
    LevelSaveDatas save;
    ModeLevelSaveData unknownMode;
    unknownMode.id = 5;
    unknownMode.totalStar = 99;
    ModeLevelSaveData easy;
    easy.id = 1;
    easy.isOwner = true;
    easy.totalStar = 4;
    easy.currentLevelIndex = 2;
    LevelSaveData second;
    second.id = 2;
    second.isOwner = true;
    second.star = 3;
    second.bestTime = 58.5f;
    LevelSaveData unknownLevel;
    unknownLevel.id = 8;
    unknownLevel.star = 3;
    // Unknown entries come first at both depths, among the modes and among the levels, so skipping
    // them must not end the merge early.
    easy.listLevel = {unknownLevel, second};
    save.listMode = {unknownMode, easy};
    table.UpdateFromSaveData(save);

    const auto& mode = table.listMode[0];
    EXPECT_TRUE(mode.isOwner);
    EXPECT_EQ(mode.totalStar, 4);
    EXPECT_EQ(mode.currentLevelIndex, 2);
    EXPECT_TRUE(mode.listLevel[1].isOwner);
    EXPECT_EQ(mode.listLevel[1].star, 3);
    EXPECT_EQ(mode.listLevel[1].bestTime, 58.5f);
    EXPECT_EQ(mode.listLevel[2].star, 1);
    EXPECT_EQ(table.listMode[1].totalStar, 0);
    // currentLevelIndex counts from 1, so 2 selects listLevel[1]. It is asserted first because
    // currentLevel() returns null for an index outside the list.
    ASSERT_NE(mode.currentLevel(), nullptr);
    EXPECT_EQ(mode.currentLevel()->id, 2);

    const LevelSaveDatas snapshot = table.saveDataList();
    ASSERT_EQ(snapshot.listMode.size(), 2u);
    EXPECT_EQ(snapshot.listMode[0].listLevel[1], second);
}

TEST(LevelDatas, CurrentLevelOutsideTheListIsNull) {
    ModeLevelData mode = TwoModes().listMode[0];
    // With three levels the valid indexes are 1 to 3, so 0 and 4 are the nearest values outside.
    for (int32_t index : {0, 4, -1}) {
        mode.currentLevelIndex = index;
        EXPECT_EQ(mode.currentLevel(), nullptr) << index;
    }
}

TEST(LevelDatas, ForceDataFillsLevelsFromMapsAndRewards) {
    LevelDatas table = TwoModes();
    // The first two levels of each mode start out owned, so level 2 is open below and level 3 is
    // not.
    table.startLevel = 2;
    table.mapDatas = {{"Desert", "Textures/Maps/map1"}, {"Harbour", "Textures/Maps/map2"}};
    for (auto& mode : table.listMode) {
        mode.modeRewardList = {ModeReward(LevelDifficulty::Easy, 500),
                               ModeReward(LevelDifficulty::Normal, 800)};
        mode.modeRewardList[1].expReward = 15;
        mode.listLevel[1].mapIndex = MapIndex::map2;
        mode.listLevel[1].difficultyID = LevelDifficulty::Normal;
        // Only this level gets an authored speed. ForceData must keep it, while the first level of
        // the mode ends up at 180.
        mode.listLevel[1].speedDefault = 150.0f;
        mode.listLevel[2].star = 3;
    }
    // Has to be in place before ForceData, which writes the reward total to the log.
    engine::LogCapture log;
    table.ForceData();
    // Each mode has two Easy levels and one Normal level, 500 + 800 + 500 = 1800, and there are
    // two modes.
    EXPECT_TRUE(log.Contains("3600"));  // sum of every level's reward
    EXPECT_EQ(table.listMode[0].modeRewardList[1].name, "Normal");
    EXPECT_TRUE(table.listMode[0].isOwner);
    EXPECT_FALSE(table.listMode[1].isOwner);
    // Name, picture and scene follow from mapIndex, and both rewards from the entry for the
    // level's difficulty: map2 gives "Harbour" and Normal gives 800 coins and 15 experience.
    const LevelData& level = table.listMode[1].listLevel[1];
    EXPECT_EQ(level.name, "Harbour");
    EXPECT_EQ(level.itemThumb, "Textures/Maps/map2");
    EXPECT_EQ(level.sceneName, "map2");
    EXPECT_EQ(level.reward, 800);
    EXPECT_EQ(level.expReward, 15);
    EXPECT_EQ(level.speedDefault, 150.0f);
    EXPECT_TRUE(level.isOwner);
    EXPECT_FALSE(table.listMode[1].listLevel[2].isOwner);
    // The star set above is progress, so preparing the table clears it.
    EXPECT_EQ(table.listMode[1].listLevel[2].star, 0);
    EXPECT_EQ(table.listMode[1].listLevel[0].speedDefault, 180.0f);
}

TEST(LevelData, CloneTakesOnlyTheMap) {
    LevelData target;
    target.id = 2;
    target.reward = 700;
    target.star = 3;
    LevelData source;
    source.name = "Harbour";
    source.itemThumb = "Textures/Maps/map2";
    source.lapCount = 3;
    source.sceneName = "map2";
    source.mapIndex = MapIndex::map2;
    // Id and reward differ between the two levels, so copying either by mistake would show. The
    // target has to keep its own identity, payment and stars.
    source.id = 5;
    source.reward = 1;
    target.Clone(source);
    EXPECT_EQ(target.name, "Harbour");
    EXPECT_EQ(target.itemThumb, "Textures/Maps/map2");
    EXPECT_EQ(target.lapCount, 3);
    EXPECT_EQ(target.sceneName, "map2");
    EXPECT_EQ(target.mapIndex, MapIndex::map2);
    EXPECT_EQ(target.id, 2);
    EXPECT_EQ(target.reward, 700);
    EXPECT_EQ(target.star, 3);
}

TEST(EventLevelDatas, MergeTakesWeekAndIndexThenStagesById) {
    EventLevelDatas table;
    table.listEventLevel.resize(2);
    table.listEventLevel[0].id = 1;
    table.listEventLevel[1].id = 2;
    EventLevelSaveDatas save;
    save.currentWeek = 4;
    save.currentLevelIndex = 2;
    EventLevelSaveData stage;
    stage.id = 2;
    stage.isOwner = true;
    stage.statusEvent = StatusEvent::Claimped;
    EventLevelSaveData unknown;
    unknown.id = 6;
    unknown.statusEvent = StatusEvent::Complete;
    save.listEventLevel = {unknown, stage};
    // Week and current stage are taken straight from the save, and the stages are then matched by
    // id. Stage 1 has no record and so stays Normal.
    table.UpdateFromSaveData(save);
    EXPECT_EQ(table.currentWeek, 4);
    EXPECT_EQ(table.currentLevelIndex, 2);
    EXPECT_EQ(table.listEventLevel[0].statusEvent, StatusEvent::Normal);
    EXPECT_EQ(table.listEventLevel[1].statusEvent, StatusEvent::Claimped);
    EXPECT_TRUE(table.listEventLevel[1].isOwner);
    // The index counts from 1 here as well: 2 means listEventLevel[1], whose id is 2.
    ASSERT_NE(table.currentLevel(), nullptr);
    EXPECT_EQ(table.currentLevel()->id, 2);

    const EventLevelSaveDatas snapshot = table.saveDataList();
    // The snapshot's own id and isOwner stay at 0 and false; the event's state is in the week and
    // the stage list.
    EXPECT_EQ(snapshot.id, 0);
    EXPECT_FALSE(snapshot.isOwner);
    EXPECT_EQ(snapshot.currentWeek, 4);
    EXPECT_EQ(snapshot.listEventLevel[1], stage);
}

TEST(EventLevelDatas, ForceDataCleansRewardsByKind) {
    EventLevelDatas table;
    table.currentWeek = 3;
    // The position in this list ties a picture to a reward kind, so ITEM must come out with the
    // third one.
    table.listThumbEvent = {"gold", "cash", "item", "special", "goldcash"};
    const EventRewardType kinds[] = {EventRewardType::ITEM, EventRewardType::SPECIAL,
                                     EventRewardType::GOLD};
    for (auto kind : kinds) {
        EventLevelData stage;
        stage.typeEventReward = kind;
        // Each stage starts with all three rewards, so what ForceData removes becomes visible:
        // ITEM keeps only the bike, SPECIAL keeps everything, and GOLD loses just the bike.
        stage.valueItemReward = 7;
        stage.valueCoinReward = 1000;
        stage.valueCashReward = 10;
        stage.statusEvent = StatusEvent::Complete;
        stage.speedDefault = 50.0f;
        table.listEventLevel.push_back(stage);
    }
    table.ForceData();
    EXPECT_EQ(table.currentWeek, 1);
    struct Expected {
        const char* thumb;
        int32_t item, coin, cash;
    };
    const Expected expected[] = {
        {"item", 7, 0, 0}, {"special", 7, 1000, 10}, {"gold", 0, 1000, 10}};
    for (size_t i = 0; i < 3; ++i) {
        const EventLevelData& stage = table.listEventLevel[i];
        EXPECT_EQ(stage.name, "Event Level " + std::to_string(i + 1));
        EXPECT_EQ(stage.id, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(stage.itemThumb, expected[i].thumb);
        EXPECT_EQ(stage.valueItemReward, expected[i].item);
        EXPECT_EQ(stage.valueCoinReward, expected[i].coin);
        EXPECT_EQ(stage.valueCashReward, expected[i].cash);
        EXPECT_EQ(stage.statusEvent, StatusEvent::Normal);
        EXPECT_EQ(stage.expReward, 20);
        // The authored 50 is overwritten here, unlike in the level table, where an authored 150
        // survives ForceData.
        EXPECT_EQ(stage.speedDefault, 180.0f);
        EXPECT_EQ(stage.sceneName, "map1");
    }
}

}  // namespace
