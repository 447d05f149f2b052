#include "desktop/result_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

FakePlayerData Row(const std::string& name, bool isPlayer, float time) {
    FakePlayerData row;
    row.name = name;
    row.isPlayer = isPlayer;
    row.time = time;
    return row;
}

// The place printed is the player's row, as the result screen shows it, not the live place the
// race handed over a step before he crossed the line.
TEST(ResultRows, ThePlacePrintedIsThePlayersRow) {
    const std::vector<FakePlayerData> rows = {Row("YOU", true, 86.29f), Row("Umar", false, 89.66f)};
    testing::internal::CaptureStdout();
    PrintResultRows("Result of the race", rows, 2, 14, 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("your place 1, coins 14, cash 1"), std::string::npos) << out;

    testing::internal::CaptureStdout();
    PrintResultRows("Result of no race", {}, 0, 0, 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("your place 0"), std::string::npos);
}

}  // namespace
