/*
 * Checks that the daily reward calendar and the lucky wheel load as authored and that values out
 * of range are reported with file and field. The fixture copies the tables to a temporary folder
 * and points the resources there, so a test can overwrite a file and call LoadTableAssets on the
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/data/table_loader.h"
#include "platform/storage/resources.h"
#include "tests/game/app/data/test_folders.h"

namespace {

class RewardTableFiles : public testing::Test {
protected:
    void SetUp() override {
        // The copy has to come before SetContentFolder, because ContentFolder would then already
        // name the empty temporary folder.
        std::filesystem::copy(engine::Resources::ContentFolder() / "tables",
                              folder_.path() / "tables");
        engine::Resources::SetContentFolder(folder_.path());
    }
    void TearDown() override { engine::Resources::SetContentFolder({}); }
    void Write(const char* file, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the next load.
        std::ofstream(folder_.path() / "tables" / file, std::ios::trunc) << text;
    }

    testing_support::TempDataFolder folder_;
};

TEST_F(RewardTableFiles, TheAuthoredCalendarAndWheelLoad) {
    const TableLoadResult result = LoadTableAssets();
    EXPECT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_EQ(result.tables.dailyRewardDataBase.listDailyRewards.size(), 7u);
    EXPECT_EQ(result.tables.dailyRewardDataBase.coinLevelBonus, 500);
    float rates = 0.0f;
    for (const RewardModel& cell : result.tables.gachaData.listGacha) rates += cell.rate;
    // The rates are summed as floats, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(rates, 100.0f);
}

// Builds a wheel file with the given number of equal cells. The colour has three parts on purpose:
// the load must fill in an alpha of 1.
std::string Wheel(int cells) {
    std::string list;
    for (int i = 0; i < cells; ++i)
        list += std::string(i ? "," : "") + R"({"type": "GOLD", "value": 10, "rate": 1,
                                              "color": [1, 0.5, 0]})";
    return R"({"listGacha": [)" + list + "]}";
}

// Tries the wheel sizes 1 and 24 just outside the limits, and 2 and 23 on them. The 2-cell row
// also carries the bad day, so its single error shows that the wheel itself was accepted.
TEST_F(RewardTableFiles, WheelSizesTheStopCannotLandOnAndDaysOffTheCalendarAreRejected) {
    struct Case {
        int cells;
        int badIndex;  // 0: none
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {1, 0, {"content/tables/lucky_wheel.json: listGacha: expected 2 to 23 cells, found 1"}},
        {24, 0, {"content/tables/lucky_wheel.json: listGacha: expected 2 to 23 cells, found 24"}},
        {2,
         8,
         {"content/tables/daily_rewards.json: listDailyRewards[3].index: expected a day from 1 "
          "to 7"}},
        {23, 0, {}},
    };
    for (const Case& c : cases) {
        Write("lucky_wheel.json", Wheel(c.cells));
        std::string days;
        // Days are numbered 1 to 7. A bad index replaces the one at position 3, which would
        // otherwise be day 4.
        for (int i = 0; i < 7; ++i)
            days += std::string(i ? "," : "") + R"({"index": )" +
                    std::to_string(i == 3 && c.badIndex ? c.badIndex : i + 1) + "}";
        Write("daily_rewards.json", R"({"listDailyRewards": [)" + days + "]}");
        const TableLoadResult result = LoadTableAssets();
        // Comparing the whole list also catches an extra error next to the expected one.
        EXPECT_EQ(result.errors, c.errors) << c.cells << " cells";
        if (c.errors.empty()) {
            // Only the 23-cell row expects no errors, hence the fixed size.
            ASSERT_EQ(result.tables.gachaData.listGacha.size(), 23u);
            EXPECT_EQ(result.tables.gachaData.listGacha[0].color, engine::Color(1, 0.5f, 0, 1));
        }
    }
}

}  // namespace
