/*
 * Lists the members of each save record for a visitor, passing the saved name and a reference to
 * the value. The same lists build the class metadata and drive the direct reader, so their order
 * is the byte order in the stream and the two cannot drift apart. A nested record or vector is
 * passed as one member, and the visitor decides how to follow it. Derived records end with
 * Inherited, which adds the base's members to the same flat list. The record is a template
 * parameter so that a const sample and a record being filled can share one list.
 */
#pragma once

#include "game/app/data/event_data.h"
#include "game/app/data/member_visit.h"
#include "game/app/data/player_model.h"
#include "game/app/data/remote_config.h"
#include "game/app/data/save_records.h"
#include "game/app/data/user_data.h"

// Member lists of the save records in the order the formatter writes them: a derived record's
// own members first, then those of its base.

MC_RECORD_NAME(ItemSaveBase)
MC_RECORD_NAME(UpgradeSaveItem)
MC_RECORD_NAME(CarSaveData)
MC_RECORD_NAME(CarSaveDatas)
MC_RECORD_NAME(CarItemSaveData)
MC_RECORD_NAME(LevelSaveData)
MC_RECORD_NAME(ModeLevelSaveData)
MC_RECORD_NAME(LevelSaveDatas)
MC_RECORD_NAME(EventLevelSaveData)
MC_RECORD_NAME(EventLevelSaveDatas)
MC_RECORD_NAME(RemoteConfig)
MC_RECORD_NAME(UserData)
MC_RECORD_NAME(PlayerModel)
MC_RECORD_NAME(EventData)

template <class V, RecordOf<ItemSaveBase> R>
void VisitMembers(V& v, R& r) {
    // In a derived record these two land at the end: LevelSaveData is written as star, bestTime,
    // id, isOwner.
    v("id", r.id);
    v("isOwner", r.isOwner);
}

// No base here: `id` is the record's own member and stays between name and level.
template <class V, RecordOf<UpgradeSaveItem> R>
void VisitMembers(V& v, R& r) {
    v("name", r.name);
    v("id", r.id);
    v("level", r.level);
}

template <class V, RecordOf<CarSaveData> R>
void VisitMembers(V& v, R& r) {
    v("adsCount", r.adsCount);
    // The direct reader finds only a five-byte reference here; the list, its array and the items
    // are separate records later in the stream. The values of one CarSaveData thus take 4 + 5 + 4
    // + 1 = 14 bytes.
    v("listUpgradeItem", r.listUpgradeItem);
    // Inherited visits the base through the same visitor. Passed as a named member instead, the
    // base would become a nested object and change the layout.
    v.Inherited(AsBase<ItemSaveBase>(r));
}

template <class V, RecordOf<CarSaveDatas> R>
void VisitMembers(V& v, R& r) {
    v("currentColorIndex", r.currentColorIndex);
    v("currentWheelIndex", r.currentWheelIndex);
    v("currentHelmetIndex", r.currentHelmetIndex);
    // The name is part of the metadata that the direct reader compares byte for byte, so
    // respelling it would send existing saves to the graph reader as holding an unknown member.
    v("currentCothesIndex", r.currentCothesIndex);
    v("listCar", r.listCar);
}

template <class V, RecordOf<CarItemSaveData> R>
void VisitMembers(V& v, R& r) {
    v("adsCount", r.adsCount);
    // An enum is not a bare number in the stream: it is a small class record holding one Int32,
    // and a number outside the enumeration makes the direct reader give up.
    v("statusItem", r.statusItem);
    v.Inherited(AsBase<ItemSaveBase>(r));
}

template <class V, RecordOf<LevelSaveData> R>
void VisitMembers(V& v, R& r) {
    v("star", r.star);
    v("bestTime", r.bestTime);
    v.Inherited(AsBase<ItemSaveBase>(r));
}

template <class V, RecordOf<ModeLevelSaveData> R>
void VisitMembers(V& v, R& r) {
    v("currentLevelIndex", r.currentLevelIndex);
    v("totalStar", r.totalStar);
    v("listLevel", r.listLevel);
    v.Inherited(AsBase<ItemSaveBase>(r));
}

template <class V, RecordOf<LevelSaveDatas> R>
void VisitMembers(V& v, R& r) {
    // Even with one member this is an object of its own, holding just the reference to its list.
    v("listMode", r.listMode);
}

template <class V, RecordOf<EventLevelSaveData> R>
void VisitMembers(V& v, R& r) {
    v("statusEvent", r.statusEvent);
    v.Inherited(AsBase<ItemSaveBase>(r));
}

template <class V, RecordOf<EventLevelSaveDatas> R>
void VisitMembers(V& v, R& r) {
    v("currentWeek", r.currentWeek);
    v("currentLevelIndex", r.currentLevelIndex);
    v("listEventLevel", r.listEventLevel);
    // Unlike LevelSaveDatas, this container has a base, so id and isOwner follow its list.
    v.Inherited(AsBase<ItemSaveBase>(r));
}

template <class V, RecordOf<RemoteConfig> R>
void VisitMembers(V& v, R& r) {
    // Adding, removing or moving an entry changes the metadata, here a count of 35 and the names
    // in order. Streams written before the change then no longer match and are read through the
    // object graph, where a missing member keeps a default and is noted.
    v("UpgradeScaleValue", r.UpgradeScaleValue);
    v("DecreaseSpeed", r.DecreaseSpeed);
    v("MinRankToWin", r.MinRankToWin);
    v("ShowInterComplete", r.ShowInterComplete);
    v("BonusRate", r.BonusRate);
    v("LevelToShowRate", r.LevelToShowRate);
    v("LogLevelDetail", r.LogLevelDetail);
    v("TimeWaitInter", r.TimeWaitInter);
    v("TimeWaitReward", r.TimeWaitReward);
    v("Version", r.Version);
    v("ShowUMP", r.ShowUMP);
    v("MoreGame", r.MoreGame);
    v("ShowRemoveAds", r.ShowRemoveAds);
    v("ShowInter", r.ShowInter);
    v("UseAdmobInter", r.UseAdmobInter);
    v("UseAdmobReward", r.UseAdmobReward);
    v("UseAdmobBanner", r.UseAdmobBanner);
    v("UseAdmobMrec", r.UseAdmobMrec);
    v("UseAdmobInterSplash", r.UseAdmobInterSplash);
    v("UseOpenAd", r.UseOpenAd);
    v("TimeLoadBanner", r.TimeLoadBanner);
    v("TimeLoadNative", r.TimeLoadNative);
    v("BannerSizeScale", r.BannerSizeScale);
    v("BannerSize", r.BannerSize);
    v("DecreaseNativeBanner", r.DecreaseNativeBanner);
    v("TimeLoadInter", r.TimeLoadInter);
    v("InterStartLevel", r.InterStartLevel);
    v("InterStartFromLevel", r.InterStartFromLevel);
    v("DurationBetweenAds", r.DurationBetweenAds);
    v("TimeFirstInter", r.TimeFirstInter);
    v("InterCompletedFromLevel", r.InterCompletedFromLevel);
    v("InterCrash", r.InterCrash);
    v("TimeLoadOpenAds", r.TimeLoadOpenAds);
    v("TimeAutoCloseAge", r.TimeAutoCloseAge);
    v("TimeShowCloseAge", r.TimeShowCloseAge);
}

template <class V, RecordOf<UserData> R>
void VisitMembers(V& v, R& r) {
    v("totalPlay", r.totalPlay);
    v("totalWin", r.totalWin);
    v("totalLose", r.totalLose);
    // The leading underscore belongs to the saved name.
    v("_levelPoint", r._levelPoint);
    v("_winPoint", r._winPoint);
    v("_losePoint", r._losePoint);
    v("_winStreak", r._winStreak);
    v("_loseStreak", r._loseStreak);
}

template <class V, RecordOf<PlayerModel> R>
void VisitMembers(V& v, R& r) {
    v("playerName", r.playerName);
    v("canShowRate", r.canShowRate);
    v("coinCurrency", r.coinCurrency);
    v("cashCurrency", r.cashCurrency);
    v("totalstar", r.totalstar);
    v("playerLevel", r.playerLevel);
    v("currentCarIndex", r.currentCarIndex);
    v("chooseLang", r.chooseLang);
    v("chooseAge", r.chooseAge);
    v("dayLogin", r.dayLogin);
    v("lastLogin", r.lastLogin);
    v("canClaimDailyReward", r.canClaimDailyReward);
    v("lastClaimFreeGold", r.lastClaimFreeGold);
    v("freeSpin", r.freeSpin);
    v("freeGold", r.freeGold);
    v("freeGoldbyAds", r.freeGoldbyAds);
    v("freeFlipImage", r.freeFlipImage);
    v("firstOpen", r.firstOpen);
    v("remoteConfig", r.remoteConfig);
    v("organic", r.organic);
    v("country", r.country);
    v("age", r.age);
    v("controlType", r.controlType);
    v("plateNumberString", r.plateNumberString);
    // The direct reader stores the address of such a nested record and fills it when its own
    // record arrives, so the root must stay in place until the read ends.
    v("carDatas", r.carDatas);
    v("wheelDatas", r.wheelDatas);
    v("levelSaveDatas", r.levelSaveDatas);
    v("userData", r.userData);
    v("colorDatas", r.colorDatas);
    v("clothesDatas", r.clothesDatas);
    v("helmetDatas", r.helmetDatas);
    v("spinCount", r.spinCount);
    v("currentExp", r.currentExp);
}

template <class V, RecordOf<EventData> R>
void VisitMembers(V& v, R& r) {
    v("lastClaimFreeTicketE", r.lastClaimFreeTicketE);
    v("lastClaimFreeTicketF", r.lastClaimFreeTicketF);
    v("freeTicketEventE", r.freeTicketEventE);
    v("freeTicketEventF", r.freeTicketEventF);
    v("timeStartEventE", r.timeStartEventE);
    v("timeEndEventE", r.timeEndEventE);
    v("timeEndEventF", r.timeEndEventF);
    v("eventELevelSaveDatas", r.eventELevelSaveDatas);
    v("eventFLevelSaveDatas", r.eventFLevelSaveDatas);
}
