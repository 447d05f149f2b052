/*
 * Hands a visitor the fields of the table records, each as a name string and a reference, so that
 * one list can serve both reading and writing JSON. The RecordOf constraint picks the overload
 * that fits a record's type. A derived record first passes its base part to the visitor's
 * Inherited and then lists its own fields, while lists of entries are passed whole and their
 * entries have overloads of their own. A struct member without a line in its list stays unknown to
 * the visitor, so a new member has to be added here too.
 */
#pragma once

#include "game/app/data/car_data.h"
#include "game/app/data/event_level_data.h"
#include "game/app/data/flip_image_data.h"
#include "game/app/data/item_data.h"
#include "game/app/data/item_tables.h"
#include "game/app/data/level_data.h"
#include "game/app/data/member_visit.h"
#include "game/app/data/reward_tables.h"

// Member lists of the tables and their entries, base members first, for the content files.

MC_RECORD_NAME(ItemDataBase)
MC_RECORD_NAME(DataCarBase)
MC_RECORD_NAME(ItemDataCarBase)
MC_RECORD_NAME(CarItemPrice)
MC_RECORD_NAME(UpgradeItem)
MC_RECORD_NAME(CarData)
MC_RECORD_NAME(CarDatas)
MC_RECORD_NAME(ColorData)
MC_RECORD_NAME(HelmetData)
MC_RECORD_NAME(ClothesData)
MC_RECORD_NAME(WheelData)
MC_RECORD_NAME(ColorDatas)
MC_RECORD_NAME(HelmetDatas)
MC_RECORD_NAME(ClothesDatas)
MC_RECORD_NAME(WheelDatas)
MC_RECORD_NAME(LevelData)
MC_RECORD_NAME(ModeReward)
MC_RECORD_NAME(ModeLevelData)
MC_RECORD_NAME(MapData)
MC_RECORD_NAME(LevelDatas)
MC_RECORD_NAME(EventLevelData)
MC_RECORD_NAME(EventLevelDatas)
MC_RECORD_NAME(FlipImageData)
MC_RECORD_NAME(FlipImageDatas)

template <class V, RecordOf<ItemDataBase> R>
void VisitMembers(V& v, R& r) {
    v("name", r.name);
    v("id", r.id);
    v("isOwner", r.isOwner);
    v("itemThumb", r.itemThumb);
}

// Bikes and customization items both build on this list. Handing over the base before the own
// fields puts name, id, isOwner and itemThumb ahead of unLockType, which keeps the base-first
// order.
template <class V, RecordOf<DataCarBase> R>
void VisitMembers(V& v, R& r) {
    v.Inherited(AsBase<ItemDataBase>(r));
    v("unLockType", r.unLockType);
    v("unlockPrice", r.unlockPrice);
    v("adsCount", r.adsCount);
    v("priceAds", r.priceAds);
}

// Sits between DataCarBase and the color, helmet, clothes and wheel entries. Bikes go to
// DataCarBase directly and therefore have no statusItem.
template <class V, RecordOf<ItemDataCarBase> R>
void VisitMembers(V& v, R& r) {
    v.Inherited(AsBase<DataCarBase>(r));
    v("statusItem", r.statusItem);
}

// A record of its own although it has a single field, so a bike's price lies one level deeper, at
// itemsPrice.upgradePrice.
template <class V, RecordOf<CarItemPrice> R>
void VisitMembers(V& v, R& r) {
    v("upgradePrice", r.upgradePrice);
}

// Lists name and id directly instead of going through ItemDataBase, so an upgrade item has no
// isOwner or itemThumb here.
template <class V, RecordOf<UpgradeItem> R>
void VisitMembers(V& v, R& r) {
    v("name", r.name);
    v("id", r.id);
    v("level", r.level);
    v("maxLevel", r.maxLevel);
    v("valueBase", r.valueBase);
}

template <class V, RecordOf<CarData> R>
void VisitMembers(V& v, R& r) {
    v.Inherited(AsBase<DataCarBase>(r));
    v("prefabGarage", r.prefabGarage);
    v("prefabRace", r.prefabRace);
    v("prefabAI", r.prefabAI);
    v("upgradeType", r.upgradeType);
    v("itemsPrice", r.itemsPrice);
    // Position carries meaning: the home suggestion check reads element 0 as the speed upgrade, so
    // reordering the entries would make it test another item's level.
    v("listUpgradeItem", r.listUpgradeItem);
    v("speedScale", r.speedScale);
    v("accelScale", r.accelScale);
    v("brakeScale", r.brakeScale);
    v("handlingScale", r.handlingScale);
}

template <class V, RecordOf<CarDatas> R>
void VisitMembers(V& v, R& r) {
    v("numberCarDefault", r.numberCarDefault);
    v("upgradeTime", r.upgradeTime);
    // This field and the next three begin with a capital, unlike their neighbours. The strings
    // follow the members' spelling exactly.
    v("SpeedBase", r.SpeedBase);
    v("AccelBase", r.AccelBase);
    v("BrakeBase", r.BrakeBase);
    v("HandlingBase", r.HandlingBase);
    v("listCar", r.listCar);
    v("currentWheelIndex", r.currentWheelIndex);
    v("currentHelmetIndex", r.currentHelmetIndex);
    // The string and the member share this spelling, so the two have to change together to keep
    // matching.
    v("currentCothesIndex", r.currentCothesIndex);
    v("currentColorIndex", r.currentColorIndex);
}

// One overload covers three record types because their own fields are the same two. The types are
// named one by one in the requires clause, so a further record with these fields has to be added
// there, and it must derive from ItemDataCarBase for the AsBase call to fit.
template <class V, class R>
requires RecordOf<R, ColorData> || RecordOf<R, HelmetData> || RecordOf<R, ClothesData>
void VisitMembers(V& v, R& r) {
    v.Inherited(AsBase<ItemDataCarBase>(r));
    v("material", r.material);
    v("materialRace", r.materialRace);
}

// Kept apart from the overload above because a wheel lists no materialRace.
template <class V, RecordOf<WheelData> R>
void VisitMembers(V& v, R& r) {
    v.Inherited(AsBase<ItemDataCarBase>(r));
    v("material", r.material);
}

template <class V, RecordOf<ColorDatas> R>
void VisitMembers(V& v, R& r) {
    v("listColor", r.listColor);
}

template <class V, RecordOf<HelmetDatas> R>
void VisitMembers(V& v, R& r) {
    v("listHelmet", r.listHelmet);
}

template <class V, RecordOf<ClothesDatas> R>
void VisitMembers(V& v, R& r) {
    v("listClothes", r.listClothes);
}

template <class V, RecordOf<WheelDatas> R>
void VisitMembers(V& v, R& r) {
    v("listWheel", r.listWheel);
}

template <class V, RecordOf<LevelData> R>
void VisitMembers(V& v, R& r) {
    v.Inherited(AsBase<ItemDataBase>(r));
    v("sceneName", r.sceneName);
    v("lapCount", r.lapCount);
    v("difficultyID", r.difficultyID);
    v("speedDefault", r.speedDefault);
    v("reward", r.reward);
    v("expReward", r.expReward);
    v("star", r.star);
    v("bestTime", r.bestTime);
    v("mapIndex", r.mapIndex);
}

// Not built on ItemDataBase: name and id are listed directly, and there is no owner flag or
// thumbnail.
template <class V, RecordOf<ModeReward> R>
void VisitMembers(V& v, R& r) {
    v("name", r.name);
    v("id", r.id);
    v("reward", r.reward);
    v("expReward", r.expReward);
}

// Two lists of records hang below a mode, so a level's field is reached from the table through two
// indexes, as in listMode[0].listLevel[2].lapCount.
template <class V, RecordOf<ModeLevelData> R>
void VisitMembers(V& v, R& r) {
    v.Inherited(AsBase<ItemDataBase>(r));
    v("modeType", r.modeType);
    v("totalStar", r.totalStar);
    v("currentLevelIndex", r.currentLevelIndex);
    v("listLevel", r.listLevel);
    v("modeRewardList", r.modeRewardList);
}

template <class V, RecordOf<MapData> R>
void VisitMembers(V& v, R& r) {
    v("name", r.name);
    v("thumb", r.thumb);
}

template <class V, RecordOf<LevelDatas> R>
void VisitMembers(V& v, R& r) {
    v("startLevel", r.startLevel);
    v("mapDatas", r.mapDatas);
    v("listMode", r.listMode);
}

// Shares sceneName, lapCount, speedDefault, reward, expReward and mapIndex with LevelData but has
// only ItemDataBase in common with it, so a field added to one list does not appear in the other.
template <class V, RecordOf<EventLevelData> R>
void VisitMembers(V& v, R& r) {
    v.Inherited(AsBase<ItemDataBase>(r));
    v("sceneName", r.sceneName);
    v("lapCount", r.lapCount);
    v("speedDefault", r.speedDefault);
    v("reward", r.reward);
    v("expReward", r.expReward);
    v("mapIndex", r.mapIndex);
    v("statusEvent", r.statusEvent);
    v("typeEventReward", r.typeEventReward);
    v("valueItemReward", r.valueItemReward);
    v("valueCoinReward", r.valueCoinReward);
    v("valueCashReward", r.valueCashReward);
}

template <class V, RecordOf<EventLevelDatas> R>
void VisitMembers(V& v, R& r) {
    v("currentWeek", r.currentWeek);
    // The table and its entries both have a statusEvent. They are separate fields, and visiting
    // one says nothing about the other.
    v("statusEvent", r.statusEvent);
    v("listEventLevel", r.listEventLevel);
    v("currentLevelIndex", r.currentLevelIndex);
    v("listThumbEvent", r.listThumbEvent);
}

template <class V, RecordOf<FlipImageData> R>
void VisitMembers(V& v, R& r) {
    v("type", r.type);
    v("sprite", r.sprite);
    v("valueCoinReward", r.valueCoinReward);
    v("valueCashReward", r.valueCashReward);
}

template <class V, RecordOf<FlipImageDatas> R>
void VisitMembers(V& v, R& r) {
    v("listFlipImageData", r.listFlipImageData);
    v("listSprite", r.listSprite);
}

// The reward tables form a second group with the same pattern, except that none of these four
// records passes a base to Inherited.
MC_RECORD_NAME(DailyRewardItem)
MC_RECORD_NAME(DailyRewardDatabase)
MC_RECORD_NAME(RewardModel)
MC_RECORD_NAME(GachaData)

template <class V, RecordOf<DailyRewardItem> R>
void VisitMembers(V& v, R& r) {
    v("name", r.name);
    v("index", r.index);
    // Capitalised here but lower case in RewardModel, which in turn writes ID where other records
    // write id. Code that looks fields up by name has to use each record's own spelling.
    v("Type", r.Type);
    v("value", r.value);
    v("valueExtra", r.valueExtra);
    v("clampType", r.clampType);
}

template <class V, RecordOf<DailyRewardDatabase> R>
void VisitMembers(V& v, R& r) {
    v("coinLevelBonus", r.coinLevelBonus);
    v("cashLevelBonus", r.cashLevelBonus);
    v("coinWeekBonus", r.coinWeekBonus);
    v("cashWeekBonus", r.cashWeekBonus);
    v("rewardCoinSprites", r.rewardCoinSprites);
    v("rewardCashSprites", r.rewardCashSprites);
    v("specialBox", r.specialBox);
    v("listDailyRewards", r.listDailyRewards);
}

template <class V, RecordOf<RewardModel> R>
void VisitMembers(V& v, R& r) {
    v("name", r.name);
    v("ID", r.ID);
    v("type", r.type);
    v("value", r.value);
    v("rate", r.rate);
    v("icon", r.icon);
    v("color", r.color);
}

template <class V, RecordOf<GachaData> R>
void VisitMembers(V& v, R& r) {
    v("listGacha", r.listGacha);
    v("goldIcon", r.goldIcon);
    v("cashIcon", r.cashIcon);
    v("spinIcon", r.spinIcon);
}
