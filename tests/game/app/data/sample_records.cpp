/*
 * Builds player and event records with fixed contents for tests to save, load and compare. Small
 * helpers fill one list entry each, DefaultPlayer pins the dates, and FullPlayer builds on it.
 * Nothing is read from a clock or a random source, so each call returns the same values and two
 * records can be compared field by field.
 */
#include "tests/game/app/data/sample_records.h"

namespace sample {

namespace {

CarItemSaveData Item(int32_t id, bool isOwner, int32_t adsCount, StatusItem status) {
    CarItemSaveData item;
    item.id = id;
    item.isOwner = isOwner;
    item.adsCount = adsCount;
    item.statusItem = status;
    return item;
}

// The last four arguments go to Speed, Accel, Brake and Handling, with ids 0 to 3 in that order.
// They all share one type, so the compiler will not notice two that are swapped.
CarSaveData Bike(int32_t id, bool isOwner, int32_t adsCount, int32_t speed, int32_t accel,
                 int32_t brake, int32_t handling) {
    CarSaveData bike;
    bike.id = id;
    bike.isOwner = isOwner;
    bike.adsCount = adsCount;
    bike.listUpgradeItem = {
        {"Speed", 0, speed}, {"Accel", 1, accel}, {"Brake", 2, brake}, {"Handling", 3, handling}};
    return bike;
}

LevelSaveData Level(int32_t id, bool isOwner, int32_t star, float bestTime) {
    LevelSaveData level;
    level.id = id;
    level.isOwner = isOwner;
    level.star = star;
    level.bestTime = bestTime;
    return level;
}

EventLevelSaveData Stage(int32_t id, bool isOwner, StatusEvent status) {
    EventLevelSaveData stage;
    stage.id = id;
    stage.isOwner = isOwner;
    stage.statusEvent = status;
    return stage;
}

}  // namespace

// This date is UTC and the next one local, so a record holding both shows whether the kind of a
// date survives storage.
engine::DateTime LoginTime() {
    return engine::DateTime(2024, 6, 9, 10, 30, 15, engine::DateTimeKind::Utc);
}
engine::DateTime FreeGoldTime() {
    return engine::DateTime(2024, 6, 9, 8, 0, 0, engine::DateTimeKind::Local);
}

// Apart from the two dates the player keeps the defaults of PlayerModel, so a changed default
// changes this record too.
PlayerModel DefaultPlayer() {
    PlayerModel player;
    player.lastLogin = LoginTime();
    player.lastClaimFreeGold = FreeGoldTime();
    return player;
}

PlayerModel FullPlayer() {
    PlayerModel player = DefaultPlayer();
    player.playerName = "Player00042";
    player.canShowRate = false;
    player.coinCurrency = 123456;
    player.cashCurrency = 789;
    player.totalstar = 17;
    player.playerLevel = 7;
    player.currentCarIndex = 2;
    player.chooseLang = true;
    player.chooseAge = true;
    player.dayLogin = 3;
    player.canClaimDailyReward = false;
    player.freeSpin = 0;
    player.freeGold = false;
    player.freeGoldbyAds = 1;
    player.freeFlipImage = 2;
    player.firstOpen = false;
    player.organic = true;
    player.country = "VN";
    player.age = 25;
    player.controlType = ControlType::TiltAutoGas;
    // Leaves the string without a value, which is different from an empty one, so the record also
    // covers the null case.
    player.plateNumberString.reset();
    player.spinCount = 4;
    player.currentExp = 33;
    // 0.03 has no exact float form, so a trip through text compares equal only if enough digits
    // are written.
    player.remoteConfig.UpgradeScaleValue = 0.03f;
    player.remoteConfig.DecreaseSpeed = -15.5f;
    player.remoteConfig.Version = "2.1";
    player.remoteConfig.ShowRemoveAds = 40;
    player.remoteConfig.BannerSize = 200;
    player.remoteConfig.ShowInter = false;
    player.carDatas.currentColorIndex = 2;
    player.carDatas.currentWheelIndex = 3;
    player.carDatas.currentHelmetIndex = 1;
    player.carDatas.currentCothesIndex = 4;
    // Bike 2 is the current one set above, so it has to be in this list and owned. The levels
    // differ within bike 1, which makes mixed-up upgrade entries visible.
    player.carDatas.listCar = {Bike(1, true, 0, 3, 2, 1, 0), Bike(2, true, 2, 1, 1, 1, 1)};
    // Three wheels in three different statuses, so that a status stored under the wrong value
    // would show.
    player.wheelDatas = {Item(1, true, 0, StatusItem::Equiped), Item(2, true, 0, StatusItem::Owner),
                         Item(3, false, 2, StatusItem::Lock)};
    ModeLevelSaveData easy;
    easy.id = 1;
    easy.isOwner = true;
    easy.currentLevelIndex = 3;
    // The sum of the stars below, 3 + 2 + 0. Keep the two in step when changing a level.
    easy.totalStar = 5;
    easy.listLevel = {Level(1, true, 3, 61.25f), Level(2, true, 2, 75.5f), Level(3, true, 0, 0.0f)};
    // Ownership and total stars are left at their defaults here, so the two modes differ in more
    // than their ids.
    ModeLevelSaveData normal;
    normal.id = 2;
    normal.currentLevelIndex = 1;
    normal.listLevel = {Level(1, true, 0, 0.0f)};
    player.levelSaveDatas.listMode = {easy, normal};
    // Total plays equal wins plus losses, 7 + 5.
    player.userData.totalPlay = 12;
    player.userData.totalWin = 7;
    player.userData.totalLose = 5;
    player.userData._levelPoint = 0.7f;
    player.userData._winStreak = 2;
    player.colorDatas = {Item(1, true, 0, StatusItem::Owner),
                         Item(2, true, 0, StatusItem::Equiped)};
    player.clothesDatas = {Item(1, true, 1, StatusItem::Equiped)};
    return player;
}

// The two events differ on purpose: E has three stages in different statuses and F a single owned
// one, so records stored the wrong way round do not compare equal.
EventData FullEvents() {
    EventData events;
    events.lastClaimFreeTicketE = engine::DateTime(2024, 6, 9, 12, 0, 0, engine::DateTimeKind::Utc);
    events.freeTicketEventE = 3;
    events.eventELevelSaveDatas.currentWeek = 2;
    events.eventELevelSaveDatas.currentLevelIndex = 3;
    events.eventELevelSaveDatas.listEventLevel = {Stage(1, false, StatusEvent::Claimped),
                                                  Stage(2, false, StatusEvent::Complete),
                                                  Stage(3, false, StatusEvent::Normal)};
    events.eventFLevelSaveDatas.currentWeek = 2;
    events.eventFLevelSaveDatas.listEventLevel = {Stage(1, true, StatusEvent::Normal)};
    return events;
}

}  // namespace sample
