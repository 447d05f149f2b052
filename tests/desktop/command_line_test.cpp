#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(CommandLineTest, FlagsAndBadValues) {
    const auto ok = ParseCommandLine({"--headless", "--seconds", "12.5", "--autopilot",
                                      "--data-dir", "/tmp/x", "--screenshot", "/tmp/x.png"});
    ASSERT_FALSE(ok.error);
    EXPECT_TRUE(ok.options.headless);
    EXPECT_TRUE(ok.options.autopilot);
    EXPECT_FLOAT_EQ(ok.options.seconds, 12.5f);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");
    EXPECT_EQ(ok.options.screenshot, "/tmp/x.png");
    EXPECT_FLOAT_EQ(ParseCommandLine({"--seconds", "86400"}).options.seconds, 86400.0f);

    for (const auto& bad : std::vector<std::vector<std::string>>{{"--seconds"},
                                                                 {"--seconds", "ten"},
                                                                 {"--seconds", "-1"},
                                                                 {"--seconds", "nan"},
                                                                 {"--seconds", "inf"},
                                                                 {"--seconds", "86401"},
                                                                 {"--seconds", "1e30"},
                                                                 {"--data-dir"},
                                                                 {"--screenshot"},
                                                                 {"--fly"}}) {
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
