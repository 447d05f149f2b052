/*
 * Judges the shipped tables as data: each test reads the real content through LoadTableAssets and
 * asserts ids, counts, ownership and links between tables. Most tests share one cached load by
 * const reference, and those that must change a table work on a copy. A table that could not be
 * read comes out empty, so its other tests then fail on default values, while LoadsWithoutErrors
 * prints the actual reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/app/data/table_loader.h"
#include "platform/storage/resources.h"

namespace {

// The static is filled on the first call and lives until the process ends, so the returned
// reference stays valid and later tests pay for no second load. Load errors are not passed on from
// here.
const TableAssets& Content() {
    static const TableLoadResult result = LoadTableAssets();
    return result.tables;
}

TEST(TableContent, LoadsWithoutErrors) {
    // Loads again instead of calling Content(), which hands out the tables without the error list.
    // ADD_FAILURE does not stop the test, so one run lists every error.
    const TableLoadResult result = LoadTableAssets();
    for (const auto& error : result.errors) ADD_FAILURE() << error;
}

// The authored files are stored prepared: running the authoring steps again changes nothing.
TEST(TableContent, IsPrepared) {
    TableAssets prepared = Content();
    // SortData has to come before ForceData, because ids and first ownership follow a bike's
    // position. Sorting afterwards would move bikes away from the ids they were just given.
    prepared.carDatasBase.SortData();
    prepared.carDatasBase.ForceData();
    prepared._colorList.ForceData();
    prepared._helmetList.ForceData();
    prepared._clothesList.ForceData();
    prepared.wheelDatasBase.ForceData();
    prepared.levelDatasBase.ForceData();
    prepared.eventELevelDatasBase.ForceData();
    prepared.eventFLevelDatasBase.ForceData();
    // Whole tables are compared, so a single stored value that the authoring steps would reset or
    // derive differently fails here.
    EXPECT_EQ(prepared.carDatasBase, Content().carDatasBase);
    EXPECT_EQ(prepared._colorList, Content()._colorList);
    EXPECT_EQ(prepared._helmetList, Content()._helmetList);
    EXPECT_EQ(prepared._clothesList, Content()._clothesList);
    EXPECT_EQ(prepared.wheelDatasBase, Content().wheelDatasBase);
    EXPECT_EQ(prepared.levelDatasBase, Content().levelDatasBase);
    EXPECT_EQ(prepared.eventELevelDatasBase, Content().eventELevelDatasBase);
    EXPECT_EQ(prepared.eventFLevelDatasBase, Content().eventFLevelDatasBase);

    const auto& flips = Content().flipImageDatasBase;
    // The two lists run in parallel, and entry i describes the enum value numbered i. The sizes
    // are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(flips.listFlipImageData.size(), flips.listSprite.size());
    for (size_t i = 0; i < flips.listSprite.size(); ++i) {
        EXPECT_EQ(EnumNumber(flips.listFlipImageData[i].type), static_cast<int32_t>(i));
        EXPECT_EQ(flips.listFlipImageData[i].sprite, flips.listSprite[i]);
    }
}

TEST(TableContent, BikesArePlayable) {
    // A copy is needed because the loop raises upgrade levels, and GetcurrentValue itself may
    // write to the item's level.
    TableAssets tables = Content();
    auto& cars = tables.carDatasBase.listCar;
    ASSERT_GE(cars.size(), 8u);
    EXPECT_TRUE(cars[0].isOwner);
    std::set<UNLOCKTYPE> unlockTypes;
    for (auto& car : cars) {
        unlockTypes.insert(car.unLockType);
        // Fully upgraded stats, plus the upgrade screens' preview of one more step, fit the bar.
        for (auto& item : car.listUpgradeItem) {
            // The highest level gives the highest stat. With a bar of 300 and 0.1 kept for the
            // preview, a stat may reach 270: a base of 200 with four steps becomes 220, and 220 /
            // 300 + 0.1 is about 0.83.
            item.level = item.maxLevel;
            EXPECT_LE(item.GetcurrentValue(0.025f) / 300.0f + 0.1f, 1.0f)
                << car.name << " " << item.name;
            EXPECT_GT(item.GetcurrentValue(0.025f), 0.0f);
        }
    }
    // Walks the enum's own value list, so an unlock type added later without a bike that uses it
    // fails here by name.
    for (const auto& [type, name] : EnumInfo<UNLOCKTYPE>::values)
        EXPECT_TRUE(unlockTypes.contains(type)) << "no bike unlocks by " << name;
}

TEST(TableContent, ItemTablesAreFull) {
    const auto& tables = Content();
    EXPECT_GE(tables._colorList.listColor.size(), 8u);
    EXPECT_GE(tables.wheelDatasBase.listWheel.size(), 8u);
    EXPECT_GE(tables._helmetList.listHelmet.size(), 8u);
    EXPECT_GE(tables._clothesList.listClothes.size(), 8u);
    // The first-run equipment (id 1 of each) is owned.
    EXPECT_TRUE(tables._colorList.listColor[0].isOwner);
    EXPECT_TRUE(tables.wheelDatasBase.listWheel[0].isOwner);
    EXPECT_TRUE(tables._helmetList.listHelmet[0].isOwner);
    EXPECT_TRUE(tables._clothesList.listClothes[0].isOwner);
}

TEST(TableContent, ModesUseEveryMapAndPayPerDifficulty) {
    const auto& levels = Content().levelDatasBase;
    // mapDatas is indexed by the number of a MapIndex, so it needs one entry for each enumerator.
    ASSERT_EQ(levels.mapDatas.size(), static_cast<size_t>(EnumCount<MapIndex>()));
    std::set<MapIndex> maps;
    for (const auto& mode : levels.listMode) {
        EXPECT_GE(mode.listLevel.size(), 8u) << mode.name;
        EXPECT_EQ(mode.modeRewardList.size(), static_cast<size_t>(EnumCount<LevelDifficulty>()));
        for (const auto& level : mode.listLevel) {
            maps.insert(level.mapIndex);
            EXPECT_GT(level.reward, 0);
            EXPECT_GT(level.lapCount, 0);
        }
    }
    // The set keeps distinct maps only, so reaching the enum's count means that every map is used
    // by at least one level, in whichever mode.
    EXPECT_EQ(maps.size(), static_cast<size_t>(EnumCount<MapIndex>()));
}

// A level card shows its map's name and picture and starts that map's track, and the name says
// what the track looks like (told here by the track's ground).
TEST(TableContent, LevelCardsNameAndPictureTheTrackTheyStart) {
    const std::map<std::string, std::string> groundOf = {
        {"Green Valley", "ground"},       {"Desert Canyon", "ground_sand"},
        {"Downtown", "ground_city"},      {"Mountain Pass", "ground_snow"},
        {"Harbour Docks", "ground_sand"}, {"Autumn Woods", "ground_autumn"},
        {"Speedway", "ground_dry"},
    };
    const auto& levels = Content().levelDatasBase;
    for (size_t i = 0; i < levels.mapDatas.size(); ++i) {
        const MapData& map = levels.mapDatas[i];
        // The enumerator's name doubles as the file stem: map2 leads to the picture
        // Textures/Maps/map2 and the track tracks/map2. Renaming an enumerator therefore means
        // renaming its files and table entries too.
        const std::string stem(EnumName(static_cast<MapIndex>(i)));
        EXPECT_EQ(map.thumb, "Textures/Maps/" + stem) << map.name;
        const auto track = engine::Resources::LoadJson("tracks/" + stem);
        // Both asserts guard what follows: track is dereferenced below, and groundOf.at would
        // throw for a name that is not in the list.
        ASSERT_TRUE(track) << stem;
        ASSERT_TRUE(groundOf.contains(map.name)) << map.name << " names no known look";
        // The empty default makes a track that lacks groundMaterial show up as a mismatch with the
        // map's name attached, not as an exception.
        EXPECT_EQ(track->value("groundMaterial", ""), groundOf.at(map.name)) << map.name;
    }
    for (const auto& mode : levels.listMode)
        for (const auto& level : mode.listLevel) {
            // at() throws if a level names a map beyond the list, where operator[] would read past
            // its end.
            const MapData& map = levels.mapDatas.at(static_cast<size_t>(level.mapIndex));
            // Adds the mode name and level id to failures in this iteration, since the compared
            // texts alone do not tell which card is wrong.
            SCOPED_TRACE(mode.name + " " + std::to_string(level.id));
            EXPECT_EQ(level.name, map.name);
            EXPECT_EQ(level.itemThumb, map.thumb);
            EXPECT_EQ(level.sceneName, EnumName(level.mapIndex));
        }
}

TEST(TableContent, EventsHaveTheirStagesAndPrizes) {
    const auto& tables = Content();
    const auto& eventE = tables.eventELevelDatasBase;
    const auto& eventF = tables.eventFLevelDatasBase;
    EXPECT_GE(eventF.listEventLevel.size(), 10u);
    EXPECT_EQ(eventE.listThumbEvent.size(), 5u);
    // ForceData takes a stage's picture from this list by reward kind, for example the third entry
    // for ITEM, so the length matters as well as the order.
    EXPECT_EQ(eventF.listThumbEvent.size(), 5u);
    const auto special = std::find_if(eventE.listEventLevel.begin(), eventE.listEventLevel.end(),
                                      [](const EventLevelData& stage) {
                                          return stage.typeEventReward == EventRewardType::SPECIAL;
                                      });
    EXPECT_NE(special, eventE.listEventLevel.end());
    // Prize bikes of event E exist and are the ones that unlock through it.
    for (const auto& stage : eventE.listEventLevel) {
        // Only these two kinds name a bike in valueItemReward; ForceData zeroes that value on a
        // GOLD stage, for example.
        if (stage.typeEventReward != EventRewardType::ITEM &&
            stage.typeEventReward != EventRewardType::SPECIAL)
            continue;
        // The value is a bike's id counted from 1, so prize 3 is listCar[2]. Both bounds are
        // asserted before the subtraction below, as 0 would index before the start of the list.
        ASSERT_GE(stage.valueItemReward, 1);
        ASSERT_LE(static_cast<size_t>(stage.valueItemReward), tables.carDatasBase.listCar.size());
        EXPECT_EQ(tables.carDatasBase.listCar[stage.valueItemReward - 1].unLockType,
                  UNLOCKTYPE::EventE);
    }
    // Event F pays coins and cash only.
    for (const auto& stage : eventF.listEventLevel) {
        EXPECT_NE(stage.typeEventReward, EventRewardType::ITEM);
        EXPECT_NE(stage.typeEventReward, EventRewardType::SPECIAL);
    }
}

}  // namespace
