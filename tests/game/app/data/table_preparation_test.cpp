/*
 * Runs PrepareTableJson on JSON held in memory: a table name, a step and the table go in, and
 * either prepared JSON or an error text comes out. The output of Sort is fed into Force, the order
 * the bike table needs.
 */
#include <gtest/gtest.h>

#include "game/app/data/json_members.h"
#include "game/app/data/table_members.h"
#include "game/app/data/table_preparation.h"

namespace {

// A bike table as first authored: scales only, slowest bike last.
nlohmann::json AuthoredBikes() {
    return nlohmann::json::parse(R"({
        "numberCarDefault": 1, "upgradeTime": 4, "SpeedBase": 100, "AccelBase": 50,
        "listCar": [{"name": "Fast", "speedScale": 2.0, "accelScale": 1.0},
                    {"name": "Slow", "speedScale": 1.0, "accelScale": 1.0}]})");
}

TEST(TablePreparation, SortsThenForcesTheBikeTable) {
    std::string error;
    const auto sorted = PrepareTableJson("bikes", TableStep::Sort, AuthoredBikes(), &error);
    ASSERT_TRUE(sorted) << error;
    // Force numbers the bikes by position and marks the first numberCarDefault of them as owned.
    // On the unsorted table, "Fast" would get id 1 and be the owned bike.
    const auto forced = PrepareTableJson("bikes", TableStep::Force, *sorted, &error);
    ASSERT_TRUE(forced) << error;
    const CarDatas bikes = RecordFromJson<CarDatas>(*forced);
    ASSERT_EQ(bikes.listCar.size(), 2u);
    EXPECT_EQ(bikes.listCar[0].name, "Slow");
    EXPECT_EQ(bikes.listCar[0].id, 1);
    EXPECT_TRUE(bikes.listCar[0].isOwner);
    EXPECT_FALSE(bikes.listCar[1].isOwner);
    ASSERT_EQ(bikes.listCar[1].listUpgradeItem.size(), 4u);
    // SpeedBase 100 times speedScale 2.0 gives 200, and upgradeTime 4 becomes the maximum level.
    // The authored JSON has no upgrade items, so Force has to create all four.
    EXPECT_EQ(bikes.listCar[1].listUpgradeItem[0].valueBase, 200.0f);
    EXPECT_EQ(bikes.listCar[1].listUpgradeItem[0].maxLevel, 4);
}

TEST(TablePreparation, RefusesWhatItCannotPrepare) {
    struct Case {
        const char* table;
        TableStep step;
        nlohmann::json json;
        const char* error;
    };
    // Covers a step the table does not support, an unknown table name, and a field error whose
    // path must reach the caller.
    const Case cases[] = {
        {"levels", TableStep::Sort, nlohmann::json::object(), "only the bike table"},
        {"gears", TableStep::Force, nlohmann::json::object(), "unknown table"},
        {"wheels", TableStep::Force, nlohmann::json::parse(R"({"listWheel": [{"id": "one"}]})"),
         "listWheel[0].id: expected integer"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PrepareTableJson(c.table, c.step, c.json, &error)) << c.table;
        // Only part of the message is searched for, so wording around it may change freely.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
