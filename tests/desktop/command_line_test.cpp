#include "desktop/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, FlagsAndBadValues) {
    const auto ok = ParseCommandLine(
        {"--headless", "--seconds", "12.5", "--autopilot", "--data-dir", "/tmp/x"});
    ASSERT_FALSE(ok.error);
    EXPECT_TRUE(ok.options.headless);
    EXPECT_TRUE(ok.options.autopilot);
    EXPECT_FLOAT_EQ(ok.options.seconds, 12.5f);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");

    const auto bare = ParseCommandLine({});
    EXPECT_EQ("map1", bare.options.race);  // a bare start races on map1
    EXPECT_EQ("day", bare.options.suffix);
    EXPECT_FALSE(bare.options.seed);
    const auto race = ParseCommandLine({"--race", "map3", "--suffix", "night", "--seed", "42"});
    ASSERT_FALSE(race.error);
    EXPECT_EQ("map3", race.options.race);
    EXPECT_EQ("night", race.options.suffix);
    EXPECT_EQ(42u, *race.options.seed);
    EXPECT_TRUE(ParseCommandLine({"--test-drive"}).options.testDrive);

    for (const auto& bad : std::vector<std::vector<std::string>>{{"--seconds"},
                                                                 {"--seconds", "ten"},
                                                                 {"--seconds", "-1"},
                                                                 {"--seconds", "nan"},
                                                                 {"--data-dir"},
                                                                 {"--fly"},
                                                                 {"--race"},
                                                                 {"--seed", "-3"},
                                                                 {"--seed", "x"},
                                                                 {"--seed", "99999999999"}}) {
        EXPECT_TRUE(ParseCommandLine(bad).error) << bad.front();
    }
}

}  // namespace
