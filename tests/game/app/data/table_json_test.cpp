/*
 * Pins how tables and save records pass between JSON and their structs, and what is reported when
 * that fails. The plain tests convert JSON text in memory, while the TableFiles tests damage a
 * temporary copy of the real tables and load or check it. Messages from the reader and the checker
 * are compared word for word, including the path to the field, so rewording one means updating the
 * expectations here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "game/app/data/json_members.h"
#include "game/app/data/save_record_members.h"
#include "game/app/data/table_loader.h"
#include "game/app/data/table_members.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "tests/game/app/data/test_folders.h"

namespace {

// Reads the text as a bike table and returns the reader's message, or "no error" when the read
// succeeds. Only JsonFieldError is caught, so text that is not valid JSON fails the calling test
// with an exception and does not pass for a field error.
std::string ErrorOf(const char* text) {
    try {
        RecordFromJson<CarDatas>(nlohmann::json::parse(text));
    } catch (const JsonFieldError& error) {
        return error.what();
    }
    return "no error";
}

TEST(TableJson, ErrorsNameTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The large integers would look harmless if cut to 32 bits: 4294967296 would become 0 and
    // 4294967360 would become 64. The level 18446744073709551616 is 2 to the power 64, too big for
    // the parser's integer types, so it arrives as a floating-point number and is refused as no
    // integer at all. 1e300 fits a double but not a float.
    const Case cases[] = {
        {R"({"listCar": [{}, {}, {}, {"unlockPrice": "cheap"}]})",
         "listCar[3].unlockPrice: expected integer"},
        {R"({"listCar": [{"unlockPrice": 1.5}]})", "listCar[0].unlockPrice: expected integer"},
        {R"({"upgradeTime": 4294967296})", "upgradeTime: integer out of range"},
        {R"({"upgradeTime": 4294967360})", "upgradeTime: integer out of range"},
        {R"({"upgradeTime": -4294967360})", "upgradeTime: integer out of range"},
        {R"({"upgradeTime": 4294967360.0})", "upgradeTime: expected integer"},
        {R"({"listCar": [{"listUpgradeItem": [{"level": 18446744073709551616}]}]})",
         "listCar[0].listUpgradeItem[0].level: expected integer"},
        {R"({"listCar": [{"unLockType": "Gems"}]})",
         "listCar[0].unLockType: expected one of Coin, Cash, DailyReward, Ads, EventE, Free"},
        {R"({"listCar": [{"isOwner": 1}]})", "listCar[0].isOwner: expected true or false"},
        {R"({"listCar": [{"itemsPrice": {"upgradePrise": 3}}]})",
         "listCar[0].itemsPrice.upgradePrise: unknown field"},
        {R"({"listCar": {"name": "one"}})", "listCar: expected array"},
        {R"({"listCar": [{"listUpgradeItem": [{"valueBase": "fast"}]}]})",
         "listCar[0].listUpgradeItem[0].valueBase: expected number"},
        {R"({"SpeedBase": 1e300})", "SpeedBase: number out of range"},
        {R"([1, 2])", "expected object"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.json), c.error) << c.json;
}

TEST(TableJson, MissingFieldsKeepDefaultsAndEnumsReadByNameOrNumber) {
    // The first bike gives the enum by name and the second by number, and both must arrive as Ads.
    // Fields left out keep the struct's initial values, which is where the 1 and the 3 below come
    // from.
    const auto table = RecordFromJson<CarDatas>(nlohmann::json::parse(
        R"({"listCar": [{"name": "A", "unLockType": "Ads"}, {"unLockType": 3, "speedScale": 1.1}]})"));
    EXPECT_EQ(table.numberCarDefault, 1);
    EXPECT_EQ(table.upgradeTime, 3);
    ASSERT_EQ(table.listCar.size(), 2u);
    EXPECT_EQ(table.listCar[0].name, "A");
    EXPECT_EQ(table.listCar[0].unLockType, UNLOCKTYPE::Ads);
    EXPECT_EQ(table.listCar[1].unLockType, UNLOCKTYPE::Ads);
    EXPECT_EQ(table.listCar[1].speedScale, 1.1f);
    const auto level = RecordFromJson<LevelData>(nlohmann::json::object());
    EXPECT_EQ(level.sceneName, "LevelDemo");
}

// The save tool's JSON form keeps every member, nulls, date kinds and unnamed enum values.
TEST(TableJson, SaveRecordsRoundTripThroughJson) {
    PlayerModel player;
    player.playerName = "Player00042";
    // A null country has to come back as null and not turn into an empty string.
    player.country.reset();
    // The two dates differ in kind, Utc and Local, so a form that stored only the clock time would
    // fail the final comparison.
    player.lastLogin = engine::DateTime(2024, 6, 9, 10, 30, 15, engine::DateTimeKind::Utc);
    player.lastClaimFreeGold = engine::DateTime(2024, 6, 9, 8, 0, 0, engine::DateTimeKind::Local);
    // 9 has no enumerator name, so it must be written as a plain number and read back unchanged.
    player.controlType = static_cast<ControlType>(9);
    player.userData._levelPoint = 0.7f;
    // JSON has no NaN, yet the member must still be NaN after the trip through text.
    player.remoteConfig.DecreaseSpeed = std::numeric_limits<float>::quiet_NaN();
    CarItemSaveData wheel;
    wheel.id = 2;
    wheel.statusItem = StatusItem::Equiped;
    player.wheelDatas = {wheel};
    const auto json = RecordToJson(player);
    // A float widened to double would print as 0.699999988079071. The writer must give the short
    // decimal that reads back as the same float.
    EXPECT_EQ(json["userData"]["_levelPoint"].dump(), "0.7");
    EXPECT_EQ(json["wheelDatas"][0]["statusItem"], "Equiped");
    EXPECT_EQ(json["controlType"], 9);
    EXPECT_TRUE(json["country"].is_null());
    // Goes through dumped text and not just the JSON object, because that is where NaN and float
    // digits could be lost.
    auto back = RecordFromJson<PlayerModel>(nlohmann::json::parse(json.dump()));
    PlayerModel expected = player;
    EXPECT_TRUE(std::isnan(back.remoteConfig.DecreaseSpeed));
    // NaN is unequal even to itself, so it is checked on its own above and then set to zero on
    // both sides. Otherwise the whole-record comparison could never succeed.
    expected.remoteConfig.DecreaseSpeed = back.remoteConfig.DecreaseSpeed = 0.0f;
    EXPECT_TRUE(back == expected);
}

// Gives each test its own copy of the shipped tables, so overwriting or removing a file leaves the
// real content and the other tests alone.
class TableFiles : public testing::Test {
protected:
    void SetUp() override {
        // The copy must come before SetContentFolder, since ContentFolder() still names the real
        // content here. Without a recursive option only the files directly inside the tables
        // folder are copied.
        std::filesystem::copy(engine::Resources::ContentFolder() / "tables",
                              folder_.path() / "tables");
        engine::Resources::SetContentFolder(folder_.path());
    }
    // Runs before folder_ is destroyed, so the content folder no longer points at the temporary
    // copy when that is removed, and the next SetUp can copy from the real one.
    void TearDown() override { engine::Resources::SetContentFolder({}); }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before the next load.
    void Write(const char* file, const char* text) {
        std::ofstream(folder_.path() / "tables" / file, std::ios::trunc) << text;
    }

    testing_support::TempDataFolder folder_;
};

TEST_F(TableFiles, ErrorsNameFileAndFieldAndLeaveThatTableEmpty) {
    // Three different failures are set up: a field of the wrong type, text that does not parse,
    // and an absent file.
    Write("bikes.json", R"({"listCar": [{"unlockPrice": "cheap"}]})");
    Write("wheels.json", "{ not json");
    std::filesystem::remove(folder_.path() / "tables" / "helmets.json");
    // Must exist before the load, because the parser's detail goes to the log while the result
    // carries only the short message.
    engine::LogCapture capture;
    const TableLoadResult result = LoadTableAssets();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "wheels.json: not valid JSON: [json.exception.parse_error"));
    const std::vector<std::string> expected = {
        "content/tables/bikes.json: listCar[0].unlockPrice: expected integer",
        "content/tables/wheels.json: missing or not valid JSON",
        "content/tables/helmets.json: missing or not valid JSON",
    };
    // The full list is compared, order included. The unreadable wheel table is empty, but no
    // further "expected at least one wheel" error may follow its read error.
    EXPECT_EQ(result.errors, expected);
    EXPECT_TRUE(result.tables.carDatasBase.listCar.empty());
    EXPECT_FALSE(result.tables.levelDatasBase.listMode.empty());
}

TEST_F(TableFiles, ChecksWhatTheGameRelies) {
    TableAssets tables = LoadTableAssets().tables;
    // Ids must equal position plus one, so the third bike with id 9 is reported as "expected 3".
    tables.carDatasBase.listCar[2].id = 9;
    tables.carDatasBase.listCar[1].listUpgradeItem.pop_back();
    tables.levelDatasBase.listMode[1].modeType = MODETYPE::Hard;
    // Keeps only the first reward entry, which leaves levels of other difficulties in this mode
    // without a match.
    tables.levelDatasBase.listMode[2].modeRewardList.resize(1);
    tables.levelDatasBase.listMode[0].listLevel.resize(3);
    tables.wheelDatasBase.listWheel.clear();
    const std::vector<std::string> expected = {
        "content/tables/bikes.json: listCar[2].id: expected 3",
        "content/tables/bikes.json: listCar[1].listUpgradeItem: expected Speed, Accel, Brake and "
        "Handling",
        "content/tables/wheels.json: listWheel: expected at least one wheel",
        "content/tables/levels.json: listMode[1].modeType: expected modes in MODETYPE order",
        "content/tables/levels.json: listMode[2].listLevel[0].difficultyID: no modeRewardList "
        "entry for this difficulty",
    };
    auto errors = CheckTableAssets(tables);
    // More errors than those listed are allowed, since cutting one reward list can affect several
    // levels. That is why each line is searched for and the lists are not compared.
    ASSERT_GE(errors.size(), expected.size());
    for (const auto& line : expected)
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "content/tables/levels.json: listMode[0].listLevel: expected at least four "
                        "Easy levels"),
              errors.end());
}

// An empty mode would be saved as an empty list over that mode's stars and best times.
TEST_F(TableFiles, AModeWithoutLevelsIsRefused) {
    // Mode 0 is left out because it has a stricter rule, at least four Easy levels, which is
    // covered above.
    for (size_t mode : {1u, 2u, 3u}) {
        TableAssets tables = LoadTableAssets().tables;
        // Shows that the untouched tables give no errors, so the single error below can only come
        // from the cleared list. The tables are loaded again on each pass to keep the modes
        // independent.
        ASSERT_EQ(CheckTableAssets(tables), std::vector<std::string>{});
        tables.levelDatasBase.listMode[mode].listLevel.clear();
        const auto errors = CheckTableAssets(tables);
        EXPECT_EQ(errors, std::vector<std::string>{"content/tables/levels.json: listMode[" +
                                                   std::to_string(mode) +
                                                   "].listLevel: expected at least one level"});
    }
}

}  // namespace
