#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(CommandLineTest, FlagsAndBadValues) {
    const auto ok =
        ParseCommandLine({"--headless", "--seconds", "12.5", "--autopilot", "--data-dir", "/tmp/x",
                          "--screenshot", "/tmp/x.png", "--record-audio", "/tmp/x.wav"});
    ASSERT_FALSE(ok.error);
    EXPECT_TRUE(ok.options.headless);
    EXPECT_TRUE(ok.options.autopilot);
    EXPECT_FLOAT_EQ(ok.options.seconds, 12.5f);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");
    EXPECT_EQ(ok.options.screenshot, "/tmp/x.png");
    EXPECT_EQ(ok.options.recordAudio, "/tmp/x.wav");
    EXPECT_FLOAT_EQ(ParseCommandLine({"--seconds", "86400"}).options.seconds, 86400.0f);

    const auto bare = ParseCommandLine({});
    EXPECT_FALSE(bare.options.loneRace);  // a bare start is the game
    EXPECT_FALSE(bare.options.offline);
    EXPECT_TRUE(bare.options.consent.empty());
    EXPECT_EQ(-1, bare.options.races);
    EXPECT_FALSE(bare.options.adWait);
    EXPECT_FALSE(bare.options.seed);
    const auto flow =
        ParseCommandLine({"--offline", "--consent", "refuse", "--races", "0", "--ad-wait", "0"});
    ASSERT_FALSE(flow.error);
    EXPECT_TRUE(flow.options.offline);
    EXPECT_EQ("refuse", flow.options.consent);
    EXPECT_EQ(0, flow.options.races);
    EXPECT_FLOAT_EQ(0.0f, *flow.options.adWait);
    const auto race = ParseCommandLine({"--race", "map3", "--suffix", "night", "--seed", "42"});
    ASSERT_FALSE(race.error);
    EXPECT_TRUE(race.options.loneRace);
    EXPECT_EQ("map3", race.options.race);
    EXPECT_EQ("night", race.options.suffix);
    EXPECT_EQ(42u, *race.options.seed);
    EXPECT_TRUE(ParseCommandLine({"--test-drive"}).options.testDrive);

    for (const auto& bad : std::vector<std::vector<std::string>>{{"--seconds"},
                                                                 {"--seconds", "ten"},
                                                                 {"--seconds", "-1"},
                                                                 {"--seconds", "nan"},
                                                                 {"--seconds", "inf"},
                                                                 {"--seconds", "86401"},
                                                                 {"--seconds", "1e30"},
                                                                 {"--data-dir"},
                                                                 {"--screenshot"},
                                                                 {"--record-audio"},
                                                                 {"--fly"},
                                                                 {"--race"},
                                                                 {"--seed", "-3"},
                                                                 {"--seed", "x"},
                                                                 {"--seed", "99999999999"},
                                                                 {"--consent", "maybe"},
                                                                 {"--consent"},
                                                                 {"--races", "-1"},
                                                                 {"--races", "two"},
                                                                 {"--ad-wait", "-0.5"},
                                                                 {"--ad-wait", "61"}}) {
        EXPECT_TRUE(ParseCommandLine(bad).error) << bad.front() << " " << bad.back();
    }
}

// The data folder must be one the game can keep saves in before anything starts.
TEST(CommandLineTest, TheDataDirIsMadeOrRefusedWithAReason) {
    const fs::path root = fs::path(::testing::TempDir()) / "mc_data_dir_test";
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "a-file") << "not a folder";

    EXPECT_FALSE(PrepareDataDir(root / "new" / "nested"));
    EXPECT_TRUE(fs::is_directory(root / "new" / "nested"));
    EXPECT_FALSE(PrepareDataDir(root)) << "an existing folder";

    const struct {
        fs::path folder;
        const char* reason;
    } refused[] = {
        {root / "a-file", "is not a folder"},
        {root / "a-file" / "below", "cannot create the data folder"},
    };
    for (const auto& c : refused) {
        const auto why = PrepareDataDir(c.folder);
        ASSERT_TRUE(why) << c.folder;
        EXPECT_NE(why->find(c.reason), std::string::npos) << *why;
        EXPECT_NE(why->find(c.folder.string()), std::string::npos) << *why;
    }
    fs::remove_all(root);
}

}  // namespace
